#include "tools/config/form_fields.h"

#include "screen/text_helpers.h"
#include "shell/configuration_writer.h"

namespace kv::config {

namespace {

using shell::Configuration;

// Entries of page 0 start at column 34, the longitude at 53 beside the latitude, and program key
// entries at 20.
constexpr int kEntryColumn = 34;
constexpr int kLongitudeColumn = 53;
constexpr int kProgramColumn = 20;
constexpr int kFirstRow = 3;  // line 1 stands on row 4, line 17 on row 3 of page 2
constexpr std::size_t kNumberWidth = 6;
constexpr std::size_t kDecimalWidth = 12;
constexpr std::size_t kPositionWidth = 14;

int RowOf(int line) {
  return line <= 16 ? kFirstRow + line : kFirstRow + line - 17;
}

// Placement only: page, row and column follow from the line, while check, show and store stay
// empty for the caller to set.
FormField Entry(int line, std::string_view label, std::string_view help, std::size_t width) {
  FormField f;
  f.line = line;
  f.label = label;
  f.help = help;
  f.page = line <= 16 ? 0 : 1;
  f.row = RowOf(line);
  f.column = line <= 16 ? kEntryColumn : kProgramColumn;
  f.width = width;
  return f;
}

// member points at one string member of the configuration, so one helper serves every text line;
// the text is stored exactly as typed.
FormField TextEntry(int line, std::string_view label, std::string_view help, std::size_t width,
                    std::string Configuration::*member,
                    std::function<Problem(std::string_view)> check) {
  FormField f = Entry(line, label, help, width);
  f.check = std::move(check);
  f.show = [member](const Configuration& c) { return c.*member; };
  f.store = [member](std::string_view text, Configuration& c) { c.*member = std::string(text); };
  return f;
}

FormField WholeEntry(int line, std::string_view label, std::string_view help,
                     int Configuration::*member, int lowest, int highest) {
  FormField f = Entry(line, label, help, kNumberWidth);
  f.check = [lowest, highest](std::string_view text) { return CheckWhole(text, lowest, highest); };
  f.show = [member](const Configuration& c) { return std::to_string(c.*member); };
  // store dereferences ReadWhole without a test: it relies on the text having passed check, as
  // CheckAll ensures before any save.
  f.store = [member](std::string_view text, Configuration& c) { c.*member = *ReadWhole(text); };
  return f;
}

FormField DecimalEntry(int line, std::string_view label, std::string_view help,
                       engine::Real Configuration::*member, engine::Real lowest,
                       engine::Real highest) {
  FormField f = Entry(line, label, help, kDecimalWidth);
  f.check = [lowest, highest](std::string_view text) {
    return CheckDecimal(text, lowest, highest);
  };
  // Shown through shell::FormatConfigurationReal from the configuration writer, so the entry
  // starts from that formatting of the value.
  f.show = [member](const Configuration& c) { return shell::FormatConfigurationReal(c.*member); };
  // As with whole numbers, store relies on check having accepted the text before it dereferences
  // ReadDecimal.
  f.store = [member](std::string_view text, Configuration& c) { c.*member = *ReadDecimal(text); };
  return f;
}

// A text kvtrack compares with one word (exactly, case and all): the entry shows that
// word when the text is it, and the other choice for anything else, as kvtrack takes it.
FormField SwitchEntry(int line, std::string_view label, std::string_view help,
                      std::string Configuration::*member, std::string_view word,
                      std::string_view other) {
  // The width is that of the longer word: Weekends and All days give 8.
  FormField f = Entry(line, label, help, std::max(word.size(), other.size()));
  f.choices = {word, other};
  // Any text other than the two words is refused; Space and the arrows produce only these two.
  f.check = [word, other](std::string_view text) -> Problem {
    if (text == word || text == other) return std::nullopt;
    return "Press Space to choose " + std::string(word) + " or " + std::string(other) + ".";
  };
  f.show = [member, word, other](const Configuration& c) {
    return std::string(c.*member == word ? word : other);
  };
  f.store = [member](std::string_view text, Configuration& c) { c.*member = std::string(text); };
  return f;
}

FormField PositionEntry(bool latitude) {
  FormField f = Entry(6, latitude ? "Position (lat, lon)" : "",
                      latitude ? "Station latitude: degrees, minutes, seconds, N or S "
                                 "(42 21 00 N)."
                               : "Station longitude: degrees, minutes, seconds, W or E "
                                 "(071 03 00 W).",
                      kPositionWidth);
  f.upperCase = true;
  if (!latitude) f.column = kLongitudeColumn;
  // check and store both run ReadPosition, so store writes exactly the parts that check accepted.
  f.check = [latitude](std::string_view text) { return ReadPosition(text, latitude).problem; };
  f.show = [latitude](const Configuration& c) {
    const shell::ConfiguredPosition& p = c.position;
    // Latitude degrees 42, minutes 21, seconds 0 show as "42 21 00 N"; a negative degree value
    // shows as S or E.
    return PositionText(latitude ? Dms{p.latDegrees, p.latMinutes, p.latSeconds}
                                 : Dms{p.lonDegrees, p.lonMinutes, p.lonSeconds},
                        latitude);
  };
  f.store = [latitude](std::string_view text, Configuration& c) {
    // Only degrees carry the sign; minutes and seconds are stored as read, never negative.
    const Dms dms = ReadPosition(text, latitude).dms;
    shell::ConfiguredPosition& p = c.position;
    (latitude ? p.latDegrees : p.lonDegrees) = dms.degrees;
    (latitude ? p.latMinutes : p.lonMinutes) = dms.minutes;
    (latitude ? p.latSeconds : p.lonSeconds) = dms.seconds;
  };
  return f;
}

constexpr std::string_view kProgramLabels[shell::kProgramKeyCount] = {
    "Alt+F1",  "Alt+F2",  "Alt+F3",  "Alt+F4",  "Alt+F5",  "Alt+F6",  "Alt+F7",
    "Alt+F8",  "Alt+F9",  "Alt+F10", "Ctrl+F1", "Ctrl+F2", "Ctrl+F3", "Ctrl+F4",
    "Ctrl+F5", "Ctrl+F6", "Ctrl+F7", "Ctrl+F8", "Ctrl+F9", "Ctrl+F10"};

FormField ProgramEntry(int key) {
  FormField f = Entry(17 + key, kProgramLabels[key],
                      "Started by this key on the tracking screen: a command line with .EXE "
                      "or .COM.",
                      shell::kProgramKeyWidth);
  f.check = CheckProgram;
  f.show = [key](const Configuration& c) { return c.programKeys[key]; };
  f.store = [key](std::string_view text, Configuration& c) {
    c.programKeys[key] = std::string(text);
  };
  return f;
}

// The order here fixes the order of FormState.texts and of CheckAll's search, following the file's
// lines.
std::vector<FormField> BuildFields() {
  std::vector<FormField> fields;
  FormField call = TextEntry(1, "Own call sign",
                             "Your call sign, letters and digits; the schedule file is named "
                             "after it.",
                             shell::kOwnCallWidth, &Configuration::ownCall, CheckCall);
  call.upperCase = true;
  fields.push_back(call);
  FormField grid = TextEntry(2, "Own grid square",
                             "Your Maidenhead grid square, 4 or 6 characters (FN42 or FN42LI).",
                             shell::kOwnGridWidth, &Configuration::ownGrid, CheckGrid);
  grid.upperCase = true;
  fields.push_back(grid);
  fields.push_back(WholeEntry(3, "Printer page length",
                              "Printed lines per page of the printouts (20 to 255).",
                              &Configuration::pageLength, 20, 255));
  FormField band = WholeEntry(4, "Band, MHz",
                              "The operating band: 144 or 432 MHz (Space changes it; Alt+B in "
                              "kvtrack too).",
                              &Configuration::band, 144, 432);
  // Built as a whole-number entry for show and store, then given two choices and a check that
  // takes only those words; store still reads the integer.
  band.choices = {"144", "432"};
  band.check = [](std::string_view text) -> Problem {
    if (text == "144" || text == "432") return std::nullopt;
    return "The band is 144 or 432: press Space to choose.";
  };
  fields.push_back(band);
  fields.push_back(TextEntry(5, "Default sked frequency",
                             "Frequency text offered for skeds booked from the sked search "
                             "(4 characters).",
                             shell::kDefaultFrequencyWidth, &Configuration::defaultFrequency,
                             CheckPrintable));
  fields.push_back(PositionEntry(true));
  fields.push_back(PositionEntry(false));
  fields.push_back(WholeEntry(7, "Morse tone, Hz",
                              "The pitch of the Morse alerts (100 to 4000 Hz).",
                              &Configuration::toneHz, 100, 4000));
  fields.push_back(WholeEntry(8, "Morse speed, WPM",
                              "The speed of the Morse alerts in words per minute (5 to 50).",
                              &Configuration::morseSpeed, 5, 50));
  fields.push_back(SwitchEntry(9, "Audio alerts",
                               "On: Morse prompts and error sounds in the dialogs (Space "
                               "changes it).",
                               &Configuration::audioAlerts, "On", "Off"));
  fields.push_back(SwitchEntry(10, "Sked alert",
                               "On: the Morse SKED alert before a sked is due (Space changes "
                               "it).",
                               &Configuration::skedAlert, "On", "Off"));
  fields.push_back(SwitchEntry(11, "Display",
                               "Mono for a monochrome screen, Color otherwise (Space changes it).",
                               &Configuration::display, "Mono", "Color"));
  fields.push_back(WholeEntry(12, "UTC offset, hours",
                              "Hours to add to this computer's clock to get UTC (-14 to 14).",
                              &Configuration::utcOffset, -14, 14));
  fields.push_back(SwitchEntry(13, "Sked search days",
                               "The sked search looks at weekends only, or at all days (Space "
                               "changes it).",
                               &Configuration::searchDays, "Weekends", "All days"));
  fields.push_back(DecimalEntry(14, "Sked search elevation",
                                "Sked search: highest Moon elevation at your station, degrees "
                                "(2.5 to 90).",
                                &Configuration::searchElevationLimit, 2.5L, 90));
  fields.push_back(DecimalEntry(15, "Sked search Max NR",
                                "Sked search: largest polarization loss Max NR, dB (0.5 to 25).",
                                &Configuration::searchMaxNrLimit, 0.5L, 25));
  fields.push_back(DecimalEntry(16, "Sked search Dgrd",
                                "Sked search: largest degradation, dB (0.5 to 10).",
                                &Configuration::searchDgrdLimit, 0.5L, 10));
  // The program keys fill the rest of the list in key order.
  for (int key = 0; key < shell::kProgramKeyCount; ++key) fields.push_back(ProgramEntry(key));
  return fields;
}

}  // namespace

const std::vector<FormField>& ConfigurationFields() {
  // Built on the first call and kept for the whole run; every index into FormState.texts refers to
  // this vector.
  static const std::vector<FormField> fields = BuildFields();
  return fields;
}

// texts must hold one text per field in this order, each having passed its check, since the
// numeric and position stores parse without testing. Anything no entry writes keeps its value from
// base.
shell::Configuration StoreTexts(const std::vector<std::string>& texts, shell::Configuration base) {
  const std::vector<FormField>& fields = ConfigurationFields();
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i].store(texts[i], base);
  return base;
}

// One text per field in the same order, ready to become FormState.texts.
std::vector<std::string> ShowTexts(const shell::Configuration& config) {
  std::vector<std::string> texts;
  for (const FormField& field : ConfigurationFields()) texts.push_back(field.show(config));
  return texts;
}

}  // namespace kv::config
