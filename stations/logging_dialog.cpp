/*
 * Runs the contact-logging dialog. LogContact picks the text view or a graphics view, ReadContact
 * fills a LogRecord entry by entry through that view, and the operator confirms the formatted line
 * before AppendLogLine writes it to the log file. AppendLogLine asks the view what to do about a
 * missing file or a failed write. An Esc in any entry, or a declined confirmation, leads to
 * AskToRedo, which either restarts the whole pass or ends the dialog. TextLogView draws everything
 * in rows 11 to 13.
 */
#include "stations/logging_dialog.h"

#include <cerrno>
#include <optional>

#include "platform/key_codes.h"
#include "platform/whole_write.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "stations/input_line.h"

namespace kv::stations {

namespace {

constexpr platform::WindowRect kDialogArea{3, 11, 77, 13};
// Column 1 of the log line sits at screen column 4, just right of the marker drawn at the area's
// left edge, column 3.
constexpr int kLineColumn = 4;  // the line's column 1
constexpr int kLineRow = 13;
constexpr int kQuestionColumn = 22;
constexpr int kQuestionRow = 11;
// The shown part covers screen columns 4 to 76, up to the right marker at 77; the 79-character
// line is cut to this length on screen.
constexpr std::size_t kShownLineLength = 73;

// Maps a 1-based line column to a screen column: line column 19 (the call) lands on screen column
// 22.
int ScreenColumn(std::size_t lineColumn) {
  return kLineColumn + static_cast<int>(lineColumn) - 1;
}

std::size_t FieldColumn(LogField field) {
  switch (field) {
    case LogField::kCall:
      return kLogCallColumn;
    case LogField::kGrid:
      return kLogGridColumn;
    case LogField::kSent:
      return kLogSentColumn;
    case LogField::kReceived:
      return kLogReceivedColumn;
    case LogField::kComments:
      break;
  }
  return kLogCommentsColumn;
}

// The dialog on rows 11 to 13 of the text screen.
class TextLogView : public LogDialogView {
 public:
  TextLogView(platform::Machine& pc, const DialogSettings& settings)
      : pc_(pc), settings_(settings) {}

  void Open() override {
    Clear();
    screen::WriteAt(pc_, 4, kQuestionRow, "LOGGING:", Attr());
    screen::WriteAt(pc_, kDialogArea.left, kLineRow, "\x10", Attr());
    screen::WriteAt(pc_, kDialogArea.right, kLineRow, "\x11", Attr());
    screen::WriteAt(pc_, kLineColumn, 12, kLogTitles, Attr());
  }

  void ShowLine(const std::string& line, const LogRecord&) override {
    screen::WriteAt(pc_, kLineColumn, kLineRow, screen::Limit(line, kShownLineLength), Attr());
  }

  std::string ReadEntry(LogField field, const LogRecord&) override {
    pc_.console.SetTextAttr(Attr());
    pc_.console.GotoXY(ScreenColumn(FieldColumn(field)), kLineRow);
    // The entry starts empty, because a space is passed as the first key, and it is typed where
    // the cursor was just placed on row 13.
    return ReadInputLine(pc_, ' ', EntryLineSetup(settings_, kLoggingHelpTopic));
  }

  bool ConfirmLog(const std::string& line, const LogRecord& record) override {
    ShowLine(line, record);
    return Ask("OK to Log?  (Y/n) ", YesOrNo);
  }

  bool AskToRedo() override {
    Clear();
    screen::WriteAt(pc_, 12, 12, "ESC to quit, RETURN to try again", Attr());
    return Ask({}, EnterOrEsc);
  }

  bool AskToCreateLogFile() override {
    return Ask("Log File does not exist! Create it (Y/n)?", YesOrNo, "?");
  }

  bool AskToRetryWrite(std::string_view reason) override {
    const int width = kDialogArea.Width() - 1;
    const std::string notice = std::string(kLogFile) + " not written: " + std::string(reason);
    screen::WriteCharsAt(pc_, kLineColumn, kQuestionRow, width, ' ', Attr());
    screen::WriteCharsAt(pc_, kLineColumn, 12, width, ' ', Attr());
    screen::WriteAt(pc_, kLineColumn, kQuestionRow, screen::Limit(notice, width), Attr());
    screen::WriteAt(pc_, kLineColumn, 12, "RETURN to try again, ESC to give the contact up",
                    Attr());
    return Ask({}, EnterOrEsc, "ERR");
  }

  void Close() override {
    Clear();
    screen::HideCursor(pc_);
  }

 private:
  // Answers: yes, no, or not an answer (read the next key).
  enum class Answer { kYes, kNo, kNone };
  static Answer YesOrNo(std::uint8_t key) {
    if (key == platform::key::kEnter || key == 'Y' || key == 'y') return Answer::kYes;
    if (key == 'N' || key == 'n') return Answer::kNo;
    return Answer::kNone;
  }
  static Answer EnterOrEsc(std::uint8_t key) {
    if (key == platform::key::kEnter) return Answer::kYes;
    if (key == platform::key::kEsc) return Answer::kNo;
    return Answer::kNone;
  }

  std::uint8_t Attr() {
    return screen::ColorAttr(pc_.console, screen::kBlack, screen::kWhite, false);
  }

  void Clear() {
    pc_.console.Window(kDialogArea.left, kDialogArea.top, kDialogArea.right, kDialogArea.bottom);
    pc_.console.SetTextAttr(Attr());
    pc_.console.ClrScr();
    // Clearing narrows the window to the dialog area, so the full-screen window is put back; the
    // WriteAt and GotoXY positions used in this view are screen coordinates.
    pc_.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  }

  // Shows a question (when there is one) with the cursor after it, sounds the alert word
  // (when there is one), and reads keys until one answers it; Shift+F1 opens the help
  // meanwhile.
  bool Ask(std::string_view question, Answer (*answerFor)(std::uint8_t),
           std::string_view alert = {}) {
    if (!question.empty()) {
      screen::WriteAt(pc_, kQuestionColumn, kQuestionRow, question, Attr());
      pc_.console.GotoXY(kQuestionColumn + static_cast<int>(question.size()), kQuestionRow);
      screen::ShowCursor(pc_, settings_.cursor);
    }
    if (!alert.empty()) SoundAlert(pc_, settings_, alert);
    for (;;) {
      const std::uint8_t key = pc_.ReadKey();
      // A zero key announces an extended key whose scan code is the next read; any extended key
      // other than Shift+F1 is dropped.
      if (key == 0) {
        if (pc_.ReadKey() == platform::scan::kShiftF1) {
          OpenHelp(pc_, settings_, kLoggingHelpTopic);
        }
        continue;
      }
      const Answer answer = answerFor(key);
      // Keys that answer nothing are ignored and the loop keeps waiting; this includes Esc for a
      // yes/no question.
      if (answer == Answer::kNone) continue;
      screen::HideCursor(pc_);
      return answer == Answer::kYes;
    }
  }

  platform::Machine& pc_;
  const DialogSettings& settings_;
};

// An entry counts as Esc when it matches "QUIT" within the field's width; for a 3-wide report,
// typing "QUI" or "QUITE" also quits.
bool Quit(const std::string& entry, std::size_t width) {
  return screen::Limit(entry, width) == screen::Limit(kQuitEntry, width);
}

// One text the dialog asks for: where it goes and how long it may be.
struct EntryShape {
  LogField field;
  std::size_t width;
  std::string LogRecord::*text;
};

constexpr EntryShape kStationEntries[] = {{LogField::kCall, kLogCallWidth, &LogRecord::call},
                                          {LogField::kGrid, kLogGridWidth, &LogRecord::grid}};
constexpr EntryShape kContactEntries[] = {
    {LogField::kSent, kLogReportWidth, &LogRecord::sent},
    {LogField::kReceived, kLogReportWidth, &LogRecord::received},
    {LogField::kComments, kLogCommentsWidth, &LogRecord::comments}};

// Reads the entries in turn, each cut to its width; false as soon as one is left with Esc.
template <std::size_t N>
bool ReadEntries(LogDialogView& view, const EntryShape (&entries)[N], LogRecord& record) {
  for (const EntryShape& entry : entries) {
    const std::string text = view.ReadEntry(entry.field, record);
    if (Quit(text, entry.width)) return false;
    // The text is stored cut to its width, so the tail of a longer entry is lost.
    record.*entry.text = screen::Limit(text, entry.width);
  }
  return true;
}

// The entries of one pass of the dialog; nothing when one of them was left with Esc.
std::optional<LogRecord> ReadContact(LogDialogView& view, const LogRequest& request,
                                     const Station2Selection& station2) {
  LogRecord record{request.year,
                   request.month,
                   request.day,
                   request.hour,
                   request.minute,
                   request.band,
                   {},
                   {},
                   {},
                   {},
                   {}};
  // A directory station skips the two station entries; its call and grid are cut to the log widths
  // just as typed ones are.
  if (station2.fromDirectory) {
    record.call = screen::Limit(station2.fix.call, kLogCallWidth);
    record.grid = screen::Limit(station2.fix.grid, kLogGridWidth);
  } else {
    // Only the date and time are known at this point, so the line shows them, followed by the
    // two-space gap before the call column.
    view.ShowLine(LogDateText(record.year, record.month, record.day) + "  " +
                      LogTimeText(record.hour, record.minute) + "  ",
                  record);
    if (!ReadEntries(view, kStationEntries, record)) return std::nullopt;
  }
  // The line is shown again up to the band once call and grid are known, before the reports are
  // asked for.
  view.ShowLine(LogLineToBand(record), record);
  if (!ReadEntries(view, kContactEntries, record)) return std::nullopt;
  return record;
}

}  // namespace

bool AppendLogLine(LogDialogView& view, const std::string& line) {
  const std::string text =
      screen::PadRight(screen::Limit(line, kLogLineLength), kLogLineLength) + "\r\n";
  const std::string file(kLogFile);
  platform::WriteOutcome outcome =
      platform::AppendWhole(file, text, platform::MissingFile::kIsError);
  // Loops until a write succeeds or the operator declines. Each ENOENT leads to the create
  // question and a retry with kCreate; any other error asks to retry with kIsError.
  while (!outcome.Ok()) {
    if (outcome.error == ENOENT) {
      if (!view.AskToCreateLogFile()) return false;
      outcome = platform::AppendWhole(file, text, platform::MissingFile::kCreate);
      continue;
    }
    if (!view.AskToRetryWrite(outcome.Reason())) return false;
    outcome = platform::AppendWhole(file, text, platform::MissingFile::kIsError);
  }
  return true;
}

void LogContact(platform::Machine& pc, const LogRequest& request, const Station2Selection& station2,
                const LoggingSettings& settings) {
  const screen::WindowState state = screen::SaveWindowState(pc);
  TextLogView textView(pc, settings.dialog);
  LogDialogView& view = settings.graphicsView != nullptr ? *settings.graphicsView : textView;
  for (;;) {
    view.Open();
    const std::optional<LogRecord> contact = ReadContact(view, request, station2);
    if (contact) {
      const std::string line = FormatLogLine(*contact);
      if (view.ConfirmLog(line, *contact)) {
        // The result is ignored: a declined create or retry still ends the dialog, and the contact
        // is then not logged.
        AppendLogLine(view, line);
        break;
      }
    }
    // This is reached after Esc in an entry or a "no" to the confirmation; a yes starts a fresh
    // pass from Open with empty entries.
    if (!view.AskToRedo()) break;
  }
  view.Close();
  screen::RestoreWindowState(pc, state);
}

}  // namespace kv::stations
