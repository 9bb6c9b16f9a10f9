/*
 * An EME link signal-to-noise calculator. It shows two station windows, A and B, with their input
 * figures, the figures computed from them, and the SNR each way at perigee, middle and apogee.
 * Band and sky temperature belong to the whole data set and show the same in both windows. State
 * is the data-set number, the cursor's station and field, and the loaded set; every loop turn
 * redraws all values and recomputes the link from that state. The calculator opens only when the
 * first data set can be read, and Esc restores the window state saved on entry.
 */
#include "shell/snr_calculator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/link_budget.h"
#include "engine/real_to_text.h"
#include "engine/six_byte_real.h"
#include "platform/dos_error.h"
#include "platform/key_codes.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/run_error_notice.h"
#include "screen/shadowed_box.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "stations/decimal_number.h"

namespace kv::shell {

namespace {

using engine::Real;
using screen::ColorAttr;

constexpr int kFieldCount = 8;
constexpr int kFirstFieldRow = 3;
constexpr int kResultRow = 11;
constexpr int kColumnA = 3;
constexpr int kColumnB = 32;
constexpr int kInnerWidth = 11;  // a station window's inside
constexpr int kUnitOffset = 7;   // the unit follows at the window's column 8
constexpr int kLabelColumn = 15;
// The most characters a typed value may have.
constexpr int kMaxEntry = 7;
constexpr std::string_view kNoFigure = "---";
// Screen rows of the A-to-B and B-to-A SNR lines, and the column of each of the three figures.
constexpr int kSnrRowAToB = 20;
constexpr int kSnrRowBToA = 22;
constexpr std::array<int, 3> kSnrColumns = {45, 55, 65};
constexpr int kSnrSlotWidth = 10;
constexpr int kNoticeRow = 24;

// Fields number from 1. Field n sits on row kFirstFieldRow + n - 1 and takes its shape from
// kFields[n - 1].
enum Field { kBand = 1, kGain, kPower, kTxLoss, kNoiseFigure, kRxLoss, kBandwidth, kSkyTemp };

struct FieldShape {
  std::string_view label;
  int decimals;
  std::string_view unit;
};

// Label, decimals shown and unit for each field, in Field order.
constexpr std::array<FieldShape, kFieldCount> kFields{{
    {"     Band     ", 0, "MHz"},
    {" Antenna Gain ", 2, "dBi"},
    {" Output Power ", 1, "  W"},
    {" TX Line Loss ", 2, " dB"},
    {" RX Noise Fig ", 2, " dB"},
    {" RX Line Loss ", 2, " dB"},
    {" RX Bandwidth ", 0, " Hz"},
    {"   Sky Temp   ", 1, " \xF8K"},
}};

constexpr std::array<std::string_view, 3> kResultLabels = {" Transmit ERP ", " System  Temp ",
                                                           "   Echo SNR   "};

// A fresh state starts on set 1, station A, band field.
struct CalculatorState {
  int setNumber = 1;
  bool stationB = false;
  int field = kBand;
  engine::LinkDataSet data;
};

std::uint8_t AreaAttr(platform::Machine& pc) {
  return ColorAttr(pc.console, screen::kBlue, screen::kYellow, false);
}
std::uint8_t ValueAttr(platform::Machine& pc) {
  return ColorAttr(pc.console, screen::kCyan, screen::kBlack, true);
}
std::uint8_t ResultAttr(platform::Machine& pc) {
  return ColorAttr(pc.console, screen::kBlue, screen::kWhite, false);
}

void FullScreen(platform::Machine& pc) {
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
}

// A separator across a single frame: ├───┤.
void DrawSeparator(platform::Machine& pc, int left, int right, int row, std::uint8_t attr) {
  screen::WriteCharsAt(pc, left, row, 1, 195, attr);
  screen::WriteCharsAt(pc, left + 1, row, right - left - 1, 196, attr);
  screen::WriteCharsAt(pc, right, row, 1, 180, attr);
}

void DrawStationArea(platform::Machine& pc) {
  const std::uint8_t attr = AreaAttr(pc);
  // The whole station area is cleared and shadowed first; then each station's frame is drawn in
  // its own window inside it.
  pc.console.Window(2, 2, 43, 14);
  pc.console.SetTextAttr(attr);
  pc.console.ClrScr();
  screen::DrawShadow(pc, pc.console.Monochrome() ? 0 : 1);
  pc.console.Window(2, 2, 14, 14);
  screen::DrawFrame(pc, " Station A ", screen::kSingleFrame, attr, attr);
  pc.console.Window(31, 2, 43, 14);
  screen::DrawFrame(pc, " Station B ", screen::kSingleFrame, attr, attr);
  FullScreen(pc);
  // The field labels run down the gap between the two station windows.
  for (int i = 0; i < kFieldCount; ++i) {
    screen::WriteAt(pc, kLabelColumn, kFirstFieldRow + i,
                    "\x11" + std::string(kFields[static_cast<std::size_t>(i)].label) + "\x10",
                    attr);
  }
  for (std::size_t i = 0; i < kResultLabels.size(); ++i) {
    screen::WriteAt(pc, kLabelColumn, kResultRow + static_cast<int>(i),
                    "\x1b" + std::string(kResultLabels[i]) + "\x1a", attr);
  }
  screen::WriteAt(pc, kLabelColumn, 14, "  (at Perigee) ", attr);
}

void DrawSnrArea(platform::Machine& pc) {
  const std::uint8_t attr = AreaAttr(pc);
  screen::DrawShadowedBox(pc, {2, 17, 77, 23}, "", attr);
  DrawSeparator(pc, 2, 77, 19, attr);
  DrawSeparator(pc, 2, 77, 21, attr);
  screen::WriteAt(pc, 4, 18,
                  "CALCULATED SIGNAL TO NOISE RATIOS         Perigee    Middle    Apogee", attr);
  screen::WriteAt(pc, 4, kSnrRowAToB, "Station A as received at station B", attr);
  screen::WriteAt(pc, 4, kSnrRowBToA, "Station B as received at station A", attr);
  screen::WriteAt(pc, 75, kSnrRowAToB, "dB", attr);
  screen::WriteAt(pc, 75, kSnrRowBToA, "dB", attr);
}

void DrawCommands(platform::Machine& pc) {
  const std::uint8_t attr = ColorAttr(pc.console, screen::kBrown, screen::kWhite, false);
  screen::DrawShadowedBox(pc, {48, 2, 77, 14}, "", attr);
  pc.console.Window(49, 3, 76, 13);
  screen::CenterText(pc, "COMMANDS", 1);
  FullScreen(pc);
  DrawSeparator(pc, 48, 77, 4, attr);
  screen::WriteAt(pc, 49, 5, "\x1b\x18\x19\x1a     move around screen", attr);
  screen::WriteAt(pc, 49, 6, "PgUp/Dn  change data set", attr);
  screen::WriteAt(pc, 49, 7, "Return   enter & recalculate", attr);
  screen::WriteAt(pc, 49, 8, "F1       save this data set", attr);
  screen::WriteAt(pc, 49, 13, "Esc      exit SNR calculator", attr);
}

void DrawScreen(platform::Machine& pc) {
  FullScreen(pc);
  screen::SetColors(pc.console, screen::kLightGray, screen::kBlue, false);
  pc.console.ClrScr();
  screen::CenterText(pc, "EME LINK SNR CALCULATOR", 1);
  DrawStationArea(pc);
  DrawSnrArea(pc);
  DrawCommands(pc);
}

// The real a field stands for in a station's window; the band, an integer, has none.
template <typename DataSet>
auto RealField(DataSet& data, bool b, int field) -> decltype(&data.skyTemp) {
  // Serves both const and non-const data sets: the return type follows data's constness through
  // &data.skyTemp.
  auto& s = b ? data.b : data.a;
  switch (field) {
    case kGain:
      return &s.antennaGain;
    case kPower:
      return &s.outputPower;
    case kTxLoss:
      return &s.txLineLoss;
    case kNoiseFigure:
      return &s.noiseFigure;
    case kRxLoss:
      return &s.rxLineLoss;
    case kBandwidth:
      return &s.bandwidth;
    case kSkyTemp:
      // Sky temperature is one value of the set, shared by both stations.
      return &data.skyTemp;
    default:
      // kBand, or any number outside the fields, gives nullptr; callers take that to mean the
      // integer band.
      return nullptr;
  }
}

Real FieldValue(const engine::LinkDataSet& data, bool b, int field) {
  const Real* value = RealField(data, b, field);
  return value != nullptr ? *value : data.band;
}

// A text and its unit as the station windows show them: the unit from the window's
// column 8 on, the whole cut to the window.
std::string WithUnit(std::string_view text, std::string_view unit) {
  // Example: "1296" with unit "MHz" is padded to "1296   " and becomes "1296   MHz", 10 columns,
  // inside the 11.
  return screen::Limit(screen::PadRight(text, kUnitOffset) + std::string(unit), kInnerWidth);
}

int StationColumn(bool b) {
  return b ? kColumnB : kColumnA;
}

void ShowValues(platform::Machine& pc, const engine::LinkDataSet& data) {
  const std::uint8_t area = AreaAttr(pc);
  const std::uint8_t value = ValueAttr(pc);
  for (const bool b : {false, true}) {
    for (int field = kBand; field <= kSkyTemp; ++field) {
      const FieldShape& shape = kFields[static_cast<std::size_t>(field - 1)];
      const int row = kFirstFieldRow + field - 1;
      // The window line is blanked first, so a shorter value leaves none of the old digits.
      screen::WriteCharsAt(pc, StationColumn(b), row, kInnerWidth, ' ', area);
      const std::string text = engine::RealToText(FieldValue(data, b, field), 0, shape.decimals);
      screen::WriteAt(pc, StationColumn(b), row, WithUnit(text, shape.unit), value);
    }
  }
}

// A figure with one decimal, right-aligned in `width`; an absent one as dashes.
std::string FigureText(const engine::LinkFigure& figure, Real scale, int width) {
  // Example: erpWatts of 150000 with scale 1/1000 gives "150.0". An absent figure at width 6 gives
  // three spaces and "---".
  if (figure) return engine::RealToText(*figure * scale, width, 1);
  const std::size_t pad = static_cast<std::size_t>(std::max(width, 0));
  return std::string(pad > kNoFigure.size() ? pad - kNoFigure.size() : 0, ' ') +
         std::string(kNoFigure);
}

void ShowResults(platform::Machine& pc, const engine::LinkFigures& figures) {
  const std::uint8_t attr = ResultAttr(pc);
  for (const bool b : {false, true}) {
    const engine::LinkStationFigures& s = b ? figures.b : figures.a;
    // ERP is shown in kilowatts; the other two figures are shown unscaled.
    const std::array<std::string, 3> lines = {
        WithUnit(FigureText(s.erpWatts, 1.0L / 1000, 0), " KW"),
        WithUnit(FigureText(s.systemTemp, 1, 0), " \xF8K"),
        WithUnit(FigureText(s.echoSnr, 1, 0), " dB"),
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
      screen::WriteAt(pc, StationColumn(b), kResultRow + static_cast<int>(i),
                      screen::PadRight(lines[i], kInnerWidth), attr);
    }
  }
  const std::uint8_t area = AreaAttr(pc);
  const auto showPath = [&](int row, const engine::PathSnr& snr) {
    const std::array<const engine::LinkFigure*, 3> values = {&snr.perigee, &snr.middle,
                                                             &snr.apogee};
    for (std::size_t i = 0; i < values.size(); ++i) {
      // Each figure is cut to its 10-column slot and padded to fill it, so a wider earlier text is
      // fully overwritten.
      const std::string text = screen::Limit(FigureText(*values[i], 1, 6), kSnrSlotWidth);
      screen::WriteAt(pc, kSnrColumns[i], row, screen::PadRight(text, kSnrSlotWidth), area);
    }
  };
  showPath(kSnrRowAToB, figures.aToB);
  showPath(kSnrRowBToA, figures.bToA);
}

void ShowDataSetNumber(platform::Machine& pc, int setNumber) {
  const std::uint8_t attr = ColorAttr(pc.console, screen::kRed, screen::kWhite, false);
  screen::WriteAt(pc, 35, 25, "Data Set #" + screen::IntToText(setNumber), attr);
}

void ShowAll(platform::Machine& pc, const CalculatorState& state) {
  ShowValues(pc, state.data);
  // The link is recomputed from the current data on every redraw, so results always match the
  // values shown.
  ShowResults(pc, engine::ComputeLink(state.data));
  ShowDataSetNumber(pc, state.setNumber);
}

void PlaceCursor(platform::Machine& pc, const CalculatorState& state) {
  pc.console.GotoXY(StationColumn(state.stationB), kFirstFieldRow + state.field - 1);
}

// A set that cannot be read (the file gone since the start) shows as the empty set.
void LoadSet(CalculatorState& state, const std::string& path) {
  const engine::DataSetRead read = engine::ReadDataSet(state.setNumber, path);
  // Any status other than kOk gives a default-constructed set.
  state.data = read.status == engine::LinkFileStatus::kOk ? read.dataSet : engine::LinkDataSet{};
}

bool StartsEntry(std::uint8_t key) {
  return (key >= '0' && key <= '9') || key == '-' || key == '.';
}

// The band is a 16-bit integer in the file: the typed value is truncated and kept within it.
std::int16_t BandFrom(Real value) {
  // Example: 1296.7 becomes 1296, 40000 becomes 32767, and -40000 becomes -32768.
  constexpr Real kLow = std::numeric_limits<std::int16_t>::min();
  constexpr Real kHigh = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(std::trunc(value), kLow, kHigh));
}

// A typed value into the current field: kept as the file would keep it.
void Store(CalculatorState& state, Real typed) {
  if (Real* value = RealField(state.data, state.stationB, state.field)) {
    *value = engine::RoundToSixByteReal(typed);
  } else {
    state.data.band = BandFrom(typed);
  }
}

// Reads a new value for the current field, begun with `first`, until Return. Only digits,
// "-" and "." are taken, at most 7; text that is no number gives 0.
void EnterValue(platform::Machine& pc, const SnrCalculatorSettings& settings,
                CalculatorState& state, char first) {
  const int column = StationColumn(state.stationB);
  const int row = kFirstFieldRow + state.field - 1;
  const std::uint8_t attr = ValueAttr(pc);
  std::string text(1, first);
  // The ten columns of value and unit are blanked before typing starts.
  screen::WriteCharsAt(pc, column, row, kUnitOffset + 3, ' ', attr);
  for (;;) {
    screen::WriteAt(pc, column, row, text, attr);
    pc.console.GotoXY(column + static_cast<int>(text.size()), row);
    const std::uint8_t key = pc.ReadKey();
    if (key == platform::key::kEnter) break;
    // An extended key brings a second byte; only Shift+F1 acts, and any other is ignored.
    if (key == 0) {
      if (pc.ReadKey() == platform::scan::kShiftF1) settings.help.ShowTopic(kSnrHelpTopic);
    } else if (StartsEntry(key) && text.size() < static_cast<std::size_t>(kMaxEntry)) {
      text += static_cast<char>(key);
    }
  }
  Store(state, stations::ReadDecimalNumber(text).value_or(0));
}

// F1: the current set into the file. A write that fails says so on the bottom row until a
// key is pressed.
void SaveSet(platform::Machine& pc, const SnrCalculatorSettings& settings,
             const CalculatorState& state) {
  // A successful write returns at once and shows nothing.
  if (engine::WriteDataSet(state.setNumber, state.data, settings.path) ==
      engine::LinkFileStatus::kOk) {
    return;
  }
  const std::uint8_t alert = ColorAttr(pc.console, screen::kRed, screen::kWhite, false);
  const std::string line = " Data set " + screen::IntToText(state.setNumber) +
                           " not saved: " + settings.path +
                           " cannot be written.  Press any key... ";
  // Centered on column 41. Example: a 60-character line starts at column 11.
  screen::WriteAt(pc, 41 - static_cast<int>(line.size()) / 2, kNoticeRow, line, alert);
  // Waiting keys are flushed, so a key typed earlier cannot dismiss the notice at once.
  pc.FlushKeys();
  // The second byte of an extended key is consumed too, so it does not reach the main loop.
  if (pc.ReadKey() == 0) pc.ReadKey();
  const std::uint8_t background = ColorAttr(pc.console, screen::kLightGray, screen::kBlue, false);
  screen::WriteCharsAt(pc, 1, kNoticeRow, platform::kScreenColumns, ' ', background);
}

void ChangeSet(CalculatorState& state, int step, const std::string& path) {
  // Example: PgDn on set 1 gives clamp(0) = 1 and reloads set 1. Any change is reloaded from the
  // file, and unsaved edits to the set are replaced.
  state.setNumber = std::clamp(state.setNumber + step, 1, engine::kDataSetCount);
  LoadSet(state, path);
}

// Acts on an extended key; false for a key the calculator does not use.
void ExtendedKey(platform::Machine& pc, const SnrCalculatorSettings& settings,
                 CalculatorState& state, std::uint8_t scan) {
  namespace sc = platform::scan;
  switch (scan) {
    case sc::kUp:
      // Up and Down stop at the first and last fields; Left and Right pick station A or B.
      state.field = std::max(state.field - 1, 1);
      break;
    case sc::kDown:
      state.field = std::min(state.field + 1, kFieldCount);
      break;
    case sc::kLeft:
      state.stationB = false;
      break;
    case sc::kRight:
      state.stationB = true;
      break;
    // PgUp moves to the higher set number, PgDn to the lower.
    case sc::kPgUp:
      ChangeSet(state, +1, settings.path);
      break;
    case sc::kPgDn:
      ChangeSet(state, -1, settings.path);
      break;
    case sc::kF1:
      SaveSet(pc, settings, state);
      break;
    case sc::kShiftF1:
      settings.help.ShowTopic(kSnrHelpTopic);
      break;
    default:
      break;
  }
}

}  // namespace

void RunSnrCalculator(platform::Machine& pc, const SnrCalculatorSettings& settings) {
  // Saved before anything is drawn, so both the error exit and Esc put the caller's window back.
  const screen::WindowState saved = screen::SaveWindowState(pc);
  CalculatorState state;
  // The file is checked before drawing. Any failure to read set 1 is reported as file not found
  // for settings.path, and the calculator returns without drawing.
  const engine::DataSetRead first = engine::ReadDataSet(state.setNumber, settings.path);
  if (first.status != engine::LinkFileStatus::kOk) {
    screen::ReportRunError(pc, settings.morse, settings.path, platform::kDosFileNotFound);
    screen::RestoreWindowState(pc, saved);
    return;
  }
  state.data = first.dataSet;
  DrawScreen(pc);
  screen::ShowCursor(pc, settings.cursor);
  for (;;) {
    ShowAll(pc, state);
    PlaceCursor(pc, state);
    const std::uint8_t key = pc.ReadKey();
    if (key == platform::key::kEsc) break;
    // An extended key is a 0 followed by its scan code.
    if (key == 0) {
      ExtendedKey(pc, settings, state, pc.ReadKey());
    } else if (StartsEntry(key)) {
      // A digit, "-" or "." starts an entry with that character; other keys are ignored.
      EnterValue(pc, settings, state, static_cast<char>(key));
    }
  }
  screen::HideCursor(pc);
  screen::RestoreWindowState(pc, saved);
}

}  // namespace kv::shell
