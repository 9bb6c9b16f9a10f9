/*
 * Checks ReportRunError, which writes a centred one-line notice about a failed program start on
 * row 11 and a prompt on row 13, plays a Morse word and waits for a key. Each NoticeCase pairs a
 * DOS code with the expected text, its column, the prompt's column and the length of the first
 * tone. The three cases cover file not found, not enough memory, and another code that falls to
 * the general message. A last test maps errno values to the DOS codes these notices tell apart.
 */
#include "screen/run_error_notice.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/dos_error.h"
#include "platform/headless/headless_machine.h"

namespace kv::screen {
namespace {

using platform::headless::HeadlessMachine;

struct NoticeCase {
  const char* label;
  int dosError;
  const char* name;
  int lineColumn;
  const char* line;
  int promptColumn;
  const char* morse;  // its first element's length in units: dot 1, dash 3
  int firstToneUnits;
};

// Makes gtest print only the label when a case fails, instead of the struct's raw bytes.
void PrintTo(const NoticeCase& c, std::ostream* os) {
  *os << c.label;
}

class RunErrorNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(RunErrorNotice, ShowsTheLineForTheCodeAndWaitsForAKey) {
  const NoticeCase& c = GetParam();
  HeadlessMachine m;
  m.pc.StuffKey('x', 0);  // typed before the notice: discarded, not taken as the answer
  m.script.Key('q');
  // The timing's unitMs scales the expected length of the first tone below.
  const MorseTiming timing = SetMorseTiming(700, 20);
  ReportRunError(m.pc, timing, c.name, c.dosError);

  const std::string line = c.line;
  EXPECT_EQ(m.Text(c.lineColumn, 11, static_cast<int>(line.size())), line);
  // The blank cell just left of lineColumn shows that the notice starts exactly at that column.
  EXPECT_EQ(m.CharAt(c.lineColumn - 1, 11), ' ');
  EXPECT_EQ(m.Text(c.promptColumn, 13, 28), "Press any key to continue...");
  EXPECT_EQ(m.AttrAt(c.lineColumn, 11), 0x0F);
  // The script is finished, so 'q' was read. No key is left pending, so the stuffed 'x' was
  // cleared as well.
  EXPECT_TRUE(m.script.Finished());
  EXPECT_FALSE(m.pc.KeyPressed());
  ASSERT_FALSE(m.speaker.Spans().empty());
  // The first span lasts firstToneUnits times unitMs, so a first element of 3 units lasts three
  // units.
  EXPECT_EQ(m.speaker.Spans().front().ms, c.firstToneUnits * timing.unitMs) << c.morse;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RunErrorNotice,
    ::testing::Values(
        // 40 - (10 + 11) / 2 = 30
        NoticeCase{"NotFound", platform::kDosFileNotFound, "KVCFG.EXE", 30, "KVCFG.EXE not found!",
                   27, "?", 1},
        // 40 - (9 + 36) / 2 = 18
        NoticeCase{"NoMemory", platform::kDosNotEnoughMemory, "KVCFG.EXE", 18,
                   "Sorry, not enough memory to Execute KVCFG.EXE!", 26, "MEM", 3},
        // 40 - (9 + 24) / 2 = 24
        NoticeCase{"Other", platform::kDosAccessDenied, "KVCFG.EXE", 24,
                   "Error trying to Execute KVCFG.EXE!", 26, "ERR", 1}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.label); });

// EACCES and EROFS both give access denied, which the "Other" case uses to reach the general
// message.
TEST(DosError, SystemErrorsMapToTheCodesTheNoticesTellApart) {
  EXPECT_EQ(platform::DosErrorFromErrno(ENOENT), platform::kDosFileNotFound);
  EXPECT_EQ(platform::DosErrorFromErrno(EACCES), platform::kDosAccessDenied);
  EXPECT_EQ(platform::DosErrorFromErrno(EROFS), platform::kDosAccessDenied);
  EXPECT_EQ(platform::DosErrorFromErrno(ENOMEM), platform::kDosNotEnoughMemory);
  EXPECT_EQ(platform::DosErrorFromErrno(EIO), platform::kDosGeneralFailure);
}

}  // namespace
}  // namespace kv::screen
