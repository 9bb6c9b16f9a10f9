/*
 * Builds the text of the directory report written after a sorted-list rebuild.
 */
#include "tools/viewer/dirinfo.h"

#include "screen/text_helpers.h"

namespace kv::viewer {

std::string DirInfoDate(const platform::DateTime& date) {
  using screen::IntToText;
  using screen::ZeroPad;
  // Each part is zero-padded, so month 3 and day 7 give "03-07-" before the four-digit year.
  return ZeroPad(IntToText(date.month), 2) + "-" + ZeroPad(IntToText(date.day), 2) + "-" +
         ZeroPad(IntToText(date.year), 4);
}

std::string DirInfoText(const platform::DateTime& today, const platform::DateTime& schedulesDated,
                        const platform::DateTime& directoryDated,
                        const std::vector<std::string>& missing) {
  std::string text = "KV3_DIR.DAT INFORMATION FROM THE LAST KVSHWSKD RUN\r\n\r\n";
  text += "KVSHWSKD was executed on.... " + DirInfoDate(today) + "\r\n";
  text += "SCHED.SKD was dated......... " + DirInfoDate(schedulesDated) + "\r\n";
  text += "KV3_DIR.DAT was dated....... " + DirInfoDate(directoryDated) + "\r\n\r\n";
  text += "The following \"stations\" had schedules but\r\n";
  text += "could not be found in KV3_DIR.DAT...\r\n\r\n";
  // With no missing calls, the text ends after the heading's blank line.
  for (const std::string& call : missing) text += call + "\r\n";
  return text;
}

}  // namespace kv::viewer
