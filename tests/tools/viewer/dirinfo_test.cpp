/*
 * Tests DirInfoText, which writes the run's date and the schedule and directory file dates as
 * month-day-year, then lists the calls with schedules but no directory entry, every line ended by
 * CR LF.
 */
#include "tools/viewer/dirinfo.h"

#include <gtest/gtest.h>

namespace kv::viewer {
namespace {

TEST(DirInfo, TextLineByLine) {
  // The first three values are year, month and day, the only parts the report prints.
  const platform::DateTime today{2025, 3, 7, 5, 14, 5, 0, 0};
  const platform::DateTime schedules{2025, 2, 28, 5, 9, 0, 0, 0};
  const platform::DateTime directory{1999, 12, 31, 5, 23, 59, 0, 0};
  EXPECT_EQ(DirInfoText(today, schedules, directory, {"QQ9XYZ", "QQ9OZ"}),
            "KV3_DIR.DAT INFORMATION FROM THE LAST KVSHWSKD RUN\r\n"
            "\r\n"
            "KVSHWSKD was executed on.... 03-07-2025\r\n"
            "SCHED.SKD was dated......... 02-28-2025\r\n"
            "KV3_DIR.DAT was dated....... 12-31-1999\r\n"
            "\r\n"
            "The following \"stations\" had schedules but\r\n"
            "could not be found in KV3_DIR.DAT...\r\n"
            "\r\n"
            "QQ9XYZ\r\n"
            "QQ9OZ\r\n");
}

}  // namespace
}  // namespace kv::viewer
