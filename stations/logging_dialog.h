#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"
#include "screen/help_topics.h"
#include "stations/dialog_settings.h"
#include "stations/log_line.h"
#include "stations/station2_selection.h"

namespace kv::stations {

inline constexpr std::string_view kLoggingHelpTopic = screen::topic::kLogging;

// The texts the logging dialog asks for, in order.
enum class LogField { kCall, kGrid, kSent, kReceived, kComments };

// Where the logging dialog shows itself and reads its answers. The text screen's view is
// built in; in graphics mode the graphics display supplies one that uses its message
// lines.
class LogDialogView {
 public:
  virtual ~LogDialogView() = default;
  // The empty dialog.
  virtual void Open() = 0;
  // The line as far as it is known (the date and time, or up to the band).
  virtual void ShowLine(const std::string& line, const LogRecord& record) = 0;
  // One entry; "QUIT" for Esc.
  virtual std::string ReadEntry(LogField field, const LogRecord& record) = 0;
  // "OK to Log?" over the whole line: Enter or Y is yes, N no.
  virtual bool ConfirmLog(const std::string& line, const LogRecord& record) = 0;
  // After Esc or a no: Enter starts the dialog again (true), Esc ends it.
  virtual bool AskToRedo() = 0;
  // No log file yet: Enter or Y makes it. The Morse "?" sounds once the question shows
  // (when the audio alerts are on).
  virtual bool AskToCreateLogFile() = 0;
  // The line could not be written, for the system's `reason`: Enter tries again (true),
  // Esc gives the contact up. "ERR" sounds once the notice shows (audio alerts on).
  virtual bool AskToRetryWrite(std::string_view reason) = 0;
  virtual void Close() = 0;
};

// What the logging dialog needs from the program around it.
struct LoggingSettings {
  DialogSettings dialog;
  // Graphics mode: the graphics display's view; without it the dialog uses the text screen.
  LogDialogView* graphicsView = nullptr;
};

// The UTC date and time of the contact and the band, from the tracking console.
struct LogRequest {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int band = 0;
};

// F8 / Alt+L: logs a contact with station 2 in "LOG.KV". A station 2 from the directory
// gives its call and grid; otherwise the operator types them (station 2 itself is left
// as it was). In text mode the dialog uses rows 11 to 13; the caller saves and restores
// the screen around it.
void LogContact(platform::Machine& pc, const LogRequest& request, const Station2Selection& station2,
                const LoggingSettings& settings);

// Appends a line (padded to 79 characters) to "LOG.KV", asking before it creates the
// file. A write that fails leaves the file as it was and asks whether to try again.
// Returns whether the line was written.
bool AppendLogLine(LogDialogView& view, const std::string& line);

}  // namespace kv::stations
