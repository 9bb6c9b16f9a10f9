#include "skeds/sked_search.h"

#include <array>
#include <vector>

#include "engine/clock_steps.h"
#include "platform/key_codes.h"
#include "screen/key_or_mouse.h"
#include "screen/printer_status.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "skeds/autosked.h"
#include "skeds/existing_sked_note.h"
#include "skeds/search_printout.h"
#include "skeds/search_result_line.h"
#include "skeds/search_step.h"
#include "skeds/sked_search_screen.h"

namespace kv::skeds {

namespace {

namespace key = platform::key;
namespace scan = platform::scan;
using engine::UtcClock;

constexpr int kFunctionKeys = 10;
constexpr int kFirstYear = 1901;  // the clock's range
constexpr int kLastYear = 2099;
constexpr int kBookedTimeColumn = 72;

// What a page row holds, for notes recomputed after the editor and for bookings.
struct PageRow {
  bool result = false;
  UtcClock time;
  engine::Real instant = 0;
  int stepMinutes = 10;
  std::string figures;
};

std::string TwoDigits(int value) {
  return screen::ZeroPad(screen::IntToText(value), 2);
}

class Search {
 public:
  Search(platform::Machine& pc, const SkedSearchData& data, const SkedSearchSetup& setup)
      : pc_(pc),
        data_(data),
        setup_(setup),
        printout_(pc.printer(), data.printerPage, data.printer, setup.pageLength) {}

  SkedSearchEnd Run() {
    TakeStation2();
    if (setup_.mouse.Present()) {
      setup_.mouse.limit({1, 1, platform::kScreenColumns, platform::kScreenRows});
      setup_.mouse.showPointer(true);
    }
    DrawScreen();
    if (data_.printer.on) printout_.Start(header_);
    RestartFromNow();
    for (;;) {
      StepOnce();
      for (;;) {
        if (restartPage_) {
          RestartPage();
          break;
        }
        if (restartFromNow_) {
          RestartFromNow();
          break;
        }
        if (exit_) return Leave();
        if (Advance()) break;
        PagePrompt();  // the clock's range ends here: nothing further this way
      }
    }
  }

 private:
  // One step at the search time: the figures, a look at the keys, a line when the window
  // opens or closes, and the page prompt when the page is full.
  void StepOnce() {
    const SearchStep step = EvaluateSearchStep(time_, stations_, data_.limits, setup_.bandMhz);
    PollKey();
    if (restartPage_) return;
    ShowSearchProgress(pc_, forward_, time_);
    stepMinutes_ = SearchStepMinutes(data_.limits);
    bool counted = false;
    if (!step.inWindow && windowOpen_) {
      if (lineCounter_ < kResultRows) {
        OutputLine(step.instant, "", nullptr);
        ++lineCounter_;
        windowOpen_ = false;
      } else {
        counted = true;  // the empty line opens the next page
      }
    }
    if (step.inWindow) {
      ShowPrinterState();
      const std::string figures = ResultLineFigures(time_, step);
      const PageRow row{true, time_, step.instant, stepMinutes_, figures};
      OutputLine(step.instant, ResultLine(figures, Note(step.instant, stepMinutes_)), &row);
      windowOpen_ = true;
      if (lineCounter_ <= 2) pageStart_ = time_;
      counted = true;
    }
    if (!counted) return;
    if (++lineCounter_ > kResultRows) {
      PagePrompt();
      lineCounter_ = 1;
    }
  }

  void OutputLine(engine::Real instant, std::string_view line, const PageRow* content) {
    const int row = forward_ ? lineCounter_ : kResultRows + 1 - lineCounter_;
    WriteResultRow(pc_, row, line);
    rows_[static_cast<std::size_t>(row)] = content != nullptr ? *content : PageRow{};
    const bool wasReady = data_.printer.ready;
    printout_.Line(instant, line, header_);
    if (data_.printer.ready != wasReady) ShowPrinterState();
  }

  std::string Note(engine::Real instant, int stepMinutes) const {
    return ExistingSkedNote(booked_, instant, stepMinutes);
  }

  // On to the next step, 30-minute steps from a :00 or :30; false, with the time
  // left alone, where that would leave the clock's range.
  bool Advance() {
    UtcClock next = time_;
    if (stepMinutes_ == 30) {
      while (next.minute % 30 != 0) engine::AdvanceMinute(next);
    }
    for (int i = 0; i < stepMinutes_; ++i) {
      if (forward_) {
        engine::AdvanceMinute(next);
      } else {
        engine::RetreatMinute(next);
      }
    }
    if (next.year < kFirstYear || next.year > kLastYear) return false;
    time_ = next;
    return true;
  }

  // From the displayed time, seconds dropped, on to the next :00 or :30.
  void RestartFromNow() {
    restartFromNow_ = false;
    time_ = setup_.displayedNow();
    time_.second = 0;
    time_.hundredths = 0;
    while (time_.minute % 30 != 0) engine::AdvanceMinute(time_);
    pageStart_ = time_;
    lineCounter_ = 1;
    windowOpen_ = false;  // a fresh page opens with a line, not a gap
    DrawSearchLimitsLine(pc_, data_.limits);
    ShowPrinterState();
  }

  // After F2: the page again from its start, for the new station 2.
  void RestartPage() {
    restartPage_ = false;
    time_ = pageStart_;
    lineCounter_ = 1;
    marker_ = 0;
    windowOpen_ = false;
    DrawScreen();
    DrawSearchLimitsLine(pc_, data_.limits);
    if (data_.printer.on) printout_.Start(header_);
    ShowPrinterState();
  }

  SkedSearchEnd Leave() {
    if (setup_.mouse.Present()) setup_.mouse.showPointer(false);
    return quitProgram_ ? SkedSearchEnd::kEndProgram : SkedSearchEnd::kBackToTracking;
  }

  // The stations, the screen's title and the printed header follow station 2.
  void TakeStation2() {
    const stations::Station2Selection& s2 = data_.station2;
    stations_ = {data_.station1.radians, s2.fix.radians};
    const std::string label = s2.fromDirectory ? s2.fix.call : s2.fix.grid;
    header_ = SearchHeaderLines({setup_.ownCall, data_.station1.call, data_.station1.grid, label});
    booked_ = BookedSkeds(data_.schedules);
  }

  void DrawScreen() {
    pc_.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
    screen::HideCursor(pc_);
    const stations::Station2Selection& s2 = data_.station2;
    DrawSkedSearchScreen(
        pc_, {data_.station1.grid, s2.fix.grid, s2.fromDirectory ? s2.fix.call : std::string()});
    rows_ = {};
  }

  void ShowPrinterState() {
    const screen::PrinterState state = !data_.printer.on     ? screen::PrinterState::kOff
                                       : data_.printer.ready ? screen::PrinterState::kOn
                                                             : screen::PrinterState::kNotReady;
    screen::ShowPrinterStatus(pc_, state, setup_.alerts.morse, setup_.alerts.audioAlertsOn);
  }

  // One key a step, if one is waiting.
  void PollKey() {
    if (!pc_.KeyPressed()) return;
    const std::uint8_t ch = pc_.ReadKey();
    SearchKey(ch, ch == 0 ? pc_.ReadKey() : 0, true);
  }

  // The keys of the search, while it steps and at the page prompt.
  void SearchKey(std::uint8_t ch, std::uint8_t code, bool stepping) {
    if (ch != 0) {
      if (ApplySearchLimitKey(data_.limits, static_cast<char>(ch), setup_.defaults)) {
        DrawSearchLimitsLine(pc_, data_.limits);
      } else if (ch == ' ' && stepping) {
        Pause();
      } else if (ch == key::kEsc) {
        exit_ = true;
      }
      return;
    }
    switch (code) {
      case scan::kAltP:
        TogglePrinter();
        break;
      case scan::kF2:
        NewStation2();
        break;
      case scan::kEnd:
        exit_ = true;
        break;
      case scan::kAltX:
        exit_ = quitProgram_ = true;
        break;
      case scan::kShiftF1:
        Kept([this] { setup_.help.ShowTopic(kSkedSearchHelpTopic); });
        break;
      default:
        break;
    }
  }

  // Space: no stepping, the search's keys still taken, until Space again (or a key that
  // ends the search or restarts the page).
  void Pause() {
    for (;;) {
      const std::uint8_t ch = pc_.ReadKey();
      if (ch == ' ') return;
      SearchKey(ch, ch == 0 ? pc_.ReadKey() : 0, false);
      if (exit_ || restartPage_) return;
    }
  }

  void TogglePrinter() {
    data_.printer.on = !data_.printer.on;
    if (data_.printer.on) printout_.Start(header_);
    ShowPrinterState();
  }

  void NewStation2() {
    const stations::Station2Selection before = data_.station2;
    if (setup_.chooseStation2) setup_.chooseStation2();
    // Esc in the dialog cancels station 2, but the search needs one: it keeps its own.
    if (!data_.station2.active) data_.station2 = before;
    TakeStation2();
    restartPage_ = true;
  }

  // The page is full (or the clock's range ends): page keys until one of them
  // ends the page, or the search ends or restarts the page.
  void PagePrompt() {
    const bool autosked = data_.station2.fromDirectory;
    ClearSearchProgress(pc_);
    ShowPagePrompt(pc_, autosked);
    if (autosked && setup_.mouse.Present()) {
      setup_.mouse.limit({1, 2, platform::kScreenColumns, kResultRows});
      // Where the pointer stands now is no move, and a click before the prompt no answer.
      pointer_ = setup_.mouse.read();
    }
    bool pageEnded = false;
    while (!pageEnded && !exit_ && !restartPage_) {
      const int lastRow = pointer_.row;
      const screen::KeyOrMouse input = screen::WaitForKeyOrMouse(pc_, setup_.mouse, pointer_);
      if (!input.isKey) {
        if (!autosked) continue;
        if (input.mouse.row != lastRow) MoveMarker(input.mouse.row > lastRow ? +1 : -1);
        if (input.mouse.click == screen::MouseReading::Click::kLeft) Book();
        continue;
      }
      pageEnded = PageKey(input.ch, input.scan, autosked);
    }
    if (setup_.mouse.Present()) {
      setup_.mouse.limit({1, 1, platform::kScreenColumns, platform::kScreenRows});
    }
    if (pageEnded) {
      ClearResultRows(pc_);
      rows_ = {};
      marker_ = 0;
    }
    ClearPagePrompt(pc_);
  }

  // A key at the page prompt; true when it ends the page.
  bool PageKey(std::uint8_t ch, std::uint8_t code, bool autosked) {
    if (ch == key::kEnter) {
      if (autosked) Book();
      return false;
    }
    if (ch == 'E' || ch == 'e') {
      OpenEditor();
      return false;
    }
    if (ch != 0) {
      SearchKey(ch, 0, false);
      return false;
    }
    switch (code) {
      case scan::kPgDn:
        if (!forward_) time_ = pageStart_;
        forward_ = true;
        return true;
      case scan::kPgUp:
        if (forward_) time_ = pageStart_;
        forward_ = false;
        return true;
      case scan::kHome:
        forward_ = true;
        restartFromNow_ = true;
        return true;
      case scan::kUp:
      case scan::kDown:
        if (autosked) MoveMarker(code == scan::kDown ? +1 : -1);
        return false;
      case scan::kAltH:
        Kept([this] { setup_.help.ShowKeyPage(kSkedSearchKeyPage); });
        return false;
      default:
        break;
    }
    if (const int program = ProgramKey(code); program != 0) {
      if (setup_.runProgramKey) Kept([&] { setup_.runProgramKey(program); });
      return false;
    }
    SearchKey(0, code, false);
    return false;
  }

  // Alt+F1..F10 are program keys 1-10, Ctrl+F1..F10 11-20; 0 for any other key.
  static int ProgramKey(std::uint8_t code) {
    if (code >= scan::kAltF1 && code < scan::kAltF1 + kFunctionKeys) return code - scan::kAltF1 + 1;
    if (code >= scan::kCtrlF1 && code < scan::kCtrlF1 + kFunctionKeys) {
      return code - scan::kCtrlF1 + kFunctionKeys + 1;
    }
    return 0;
  }

  // The next result row below or above the marker that has no schedule yet.
  void MoveMarker(int direction) {
    int row = marker_ != 0 ? marker_ : (direction > 0 ? 0 : kResultRows + 1);
    for (row += direction; row >= 1 && row <= kResultRows; row += direction) {
      if (!BookableResultRow(pc_, row)) continue;
      if (marker_ != 0) ShowMarker(pc_, marker_, false);
      marker_ = row;
      ShowMarker(pc_, marker_, true);
      return;
    }
  }

  // Enter (or a left click): the marked line becomes a schedule with station 2.
  void Book() {
    if (marker_ == 0 || !BookableResultRow(pc_, marker_)) return;
    if (data_.schedules.Full()) {
      setup_.alerts.Send(pc_, "SOF");
      return;
    }
    const PageRow& row = rows_[static_cast<std::size_t>(marker_)];
    const std::optional<std::string> freq =
        AskSkedFrequency(pc_, ResultScreenRow(marker_), setup_.defaultFrequency, setup_.cursor,
                         [this] { setup_.help.ShowTopic(kSkedSearchHelpTopic); });
    if (!freq) return;
    SkedRecord sked;
    sked.station = data_.station2.fix.call;
    sked.mo = TwoDigits(row.time.month);
    sked.day = TwoDigits(row.time.day);
    sked.time = TwoDigits(row.time.hour) + TwoDigits(row.time.minute);
    sked.freq = *freq;
    sked.pa = "A";
    const platform::DateTime now = pc_.Now();
    if (!BookSked(data_.schedules, sked, now.year, now.month, setup_.ownCall)) {
      setup_.alerts.Send(pc_, "SOF");
      return;
    }
    booked_ = BookedSkeds(data_.schedules);
    WriteIntoResultRow(pc_, marker_, kResultNotesColumn, sked.station, true);
    WriteIntoResultRow(pc_, marker_, kBookedTimeColumn, sked.time, true);
  }

  // E: the editor, then every line's note again from the schedules as they now stand.
  void OpenEditor() {
    if (setup_.openEditor) Kept([this] { setup_.openEditor(); });
    booked_ = BookedSkeds(data_.schedules);
    for (int r = 1; r <= kResultRows; ++r) {
      const PageRow& row = rows_[static_cast<std::size_t>(r)];
      if (!row.result || row.figures.empty()) continue;
      const std::string line = ResultLine(row.figures, Note(row.instant, row.stepMinutes));
      const std::size_t noteStart = std::max(row.figures.size(), kResultNoteColumn - 1);
      const std::string note = screen::PadRight(line.substr(noteStart), kResultNoteLength);
      WriteIntoResultRow(pc_, r, kResultFirstColumn + static_cast<int>(noteStart), note,
                         r == marker_);
    }
  }

  // Runs a screen of the program's over the search and carries on with the search's
  // window, cursor and colours afterwards.
  template <typename Show>
  void Kept(Show show) {
    const screen::WindowState window = screen::SaveWindowState(pc_);
    show();
    screen::RestoreWindowState(pc_, window);
    screen::HideCursor(pc_);
  }

  platform::Machine& pc_;
  const SkedSearchData& data_;
  const SkedSearchSetup& setup_;
  SearchPrintout printout_;
  SearchStations stations_;
  std::vector<std::string> header_;
  std::vector<BookedSked> booked_;
  std::array<PageRow, kResultRows + 1> rows_{};  // by result row, 1-20

  UtcClock time_;       // the search time
  UtcClock pageStart_;  // the time of the page's first result line
  bool forward_ = true;
  int stepMinutes_ = 10;
  int lineCounter_ = 1;
  bool windowOpen_ = false;  // the previous step was in the window
  int marker_ = 0;           // result row of the AUTOSKED marker, 0 for none
  screen::MouseReading pointer_;
  bool exit_ = false;
  bool quitProgram_ = false;
  bool restartFromNow_ = false;
  bool restartPage_ = false;
};

}  // namespace

SkedSearchEnd SkedSearch(platform::Machine& pc, const SkedSearchData& data,
                         const SkedSearchSetup& setup) {
  const screen::WindowState window = screen::SaveWindowState(pc);
  const platform::CursorShape cursor = screen::SaveCursorShape(pc);
  const platform::MouseInUse mouseInUse(pc, setup.mouse.Present());
  const SkedSearchEnd end = Search(pc, data, setup).Run();
  screen::SetCursorShape(pc, cursor.start, cursor.end);
  screen::RestoreWindowState(pc, window);
  return end;
}

}  // namespace kv::skeds
