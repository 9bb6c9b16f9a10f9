/*
 * Drives the kvcvtlog companion through its menu on a headless machine. Option 1 rewrites a
 * version 1 log in version 2 form, keeping the old file as KVLOG.OLD when converting onto its own
 * name. Option 2 exports a version 2 log, either as raw PCF data or merged into an existing PCF
 * database through a field mapping that can be stored as a profile. Output goes through
 * KVCVTLOG.TMP, which must be gone afterwards.
 */
#include "tools/logconv/kvcvtlog.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/file_ops.h"
#include "platform/headless/headless_machine.h"
#include "platform/key_codes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"
#include "tools/common/companion_run.h"
#include "tools/common/error_exit_screen.h"
#include "tools/logconv/log_conversions.h"
#include "tools/logconv/pcf_merge_job.h"

namespace kv::logconv {
namespace {

using platform::headless::HeadlessMachine;
using platform::headless::SoundSpan;
using platform::key::kEnter;
using platform::key::kEsc;

const std::string kVersion1Log =
    "1993-01-25  0530  QQ1EME      FN42LI  144   559   O      GOOD SIGNALS\r\n"
    "1993-02-07  2212  QQ2SKY      JO99AH  432   O     O\r\n";
const std::string kVersion2Log = ConvertVersion1(kVersion1Log);
// Each PCF header field is a name line followed by a line starting with its length. Here
// 9+10+3+6+30 gives the 58-character records used below.
const std::string kHeader =
    "DATE\r\n9,C\r\nCALL\r\n10,C\r\nRST\r\n3,N\r\nGRID\r\n6\r\nNOTES\r\n30\r\n";
// An existing record of the database: 58 characters and a carriage return.
const std::string kOldRecord = std::string(58, '.') + "\r";

std::string Row(const platform::TextScreen& screen, int row) {
  std::string text;
  for (int c = 1; c <= platform::kScreenColumns; ++c)
    text += static_cast<char>(screen.Char(c, row));
  return text;
}

class KvcvtlogTest : public ::testing::Test {
 protected:
  int Run() {
    return companion::RunCompanion(m.pc, {"kvcvtlog"}, RunKvcvtlog,
                                   companion::CompanionExitHandler);
  }
  void Type(const std::string& text) { m.script.Type(text); }
  testing::TempFolder folder;
  HeadlessMachine m;
};

TEST_F(KvcvtlogTest, MainMenu) {
  m.script.Key('9');  // ignored
  m.script.Key(kEsc);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(m.script.Finished());
  EXPECT_TRUE(m.EverShowed("KV V 3.0 LOG CONVERSION UTILITY"));
  EXPECT_TRUE(m.EverShowed("SELECT OPTION... <Esc> to Quit"));
  EXPECT_TRUE(m.EverShowed("1)   Convert KV ver 1 log file to ver 2 format"));
  EXPECT_TRUE(m.EverShowed("2)   Convert KV ver 2 log file to PCF+2.0 format"));
  EXPECT_EQ(m.pc.screen.cursorRow, 24);
}

TEST_F(KvcvtlogTest, Version1LogConvertedOntoItsOwnNameKeepsTheOldOne) {
  folder.Write("LOG.KV", kVersion1Log);
  m.script.Key('1');
  Type("log.kv\r");  // names are upper-cased
  // Because the output name equals the input, the old log is kept as KVLOG.OLD.
  Type("LOG.KV\r");
  m.script.Key(kEsc);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(folder.Read("LOG.KV"), kVersion2Log);
  EXPECT_EQ(folder.Read("KVLOG.OLD"), kVersion1Log);
  EXPECT_FALSE(folder.Exists("KVCVTLOG.TMP"));
  EXPECT_TRUE(m.EverShowed("Name of the KV ver 1 file to convert : LOG.KV"));
  EXPECT_TRUE(m.EverShowed("Converting LOG.KV to LOG.KV"));
}

// An existing KVLOG.OLD is not overwritten. The run ends with exit code 5, and LOG.KV keeps its
// contents.
TEST_F(KvcvtlogTest, AnExistingOldLogStopsTheConversionWithTheLogIntact) {
  folder.Write("LOG.KV", kVersion1Log);
  folder.Write("KVLOG.OLD", "an older backup");
  m.script.Key('1');
  Type("LOG.KV\rLOG.KV\r");
  m.script.Key(' ');  // the error screen's key
  EXPECT_EQ(Run(), 5);
  EXPECT_EQ(folder.Read("LOG.KV"), kVersion1Log);
  EXPECT_EQ(folder.Read("KVLOG.OLD"), "an older backup");
  EXPECT_FALSE(folder.Exists("KVCVTLOG.TMP"));
  EXPECT_TRUE(m.EverShowed(companion::kProcessNotCompleted));
  EXPECT_TRUE(m.EverShowed("KVLOG.OLD: exists already. LOG.KV is unchanged."));
}

TEST_F(KvcvtlogTest, AFullDiskStopsTheConversionWithTheLogIntact) {
  folder.Write("LOG.KV", kVersion1Log);
  m.script.Key('1');
  Type("LOG.KV\rLOG.KV\r");
  m.script.Key(' ');
  {
    const testing::FileSizeLimit limit(kVersion1Log.size());  // the new log is longer
    EXPECT_NE(Run(), 0);
  }
  // The write fails in the temporary file, so neither the log nor the backup changes.
  EXPECT_EQ(folder.Read("LOG.KV"), kVersion1Log);
  EXPECT_FALSE(folder.Exists("KVLOG.OLD"));
  EXPECT_FALSE(platform::NameExists("KVCVTLOG.TMP"));
  // The reason, wrapped onto the box's two lines.
  EXPECT_TRUE(m.EverShowed("KVCVTLOG.TMP cannot be written: File too large. LOG.KV is"));
  EXPECT_TRUE(m.EverShowed(" unchanged. "));
}

TEST_F(KvcvtlogTest, ALogThatCannotBeOpenedIsReported) {
  m.script.Key('1');
  // NOLOG does not exist, so the run stops at an error that only Esc dismisses. The second Esc
  // quits the menu.
  Type("NOLOG\rNEWLOG\r");
  m.script.Key('x');  // only Esc goes on
  m.script.Key(kEsc);
  m.script.Key(kEsc);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(m.speaker.Spans().front(), (SoundSpan{500, 500}));
  EXPECT_FALSE(folder.Exists("NEWLOG"));
  EXPECT_TRUE(m.script.Finished());
}

TEST_F(KvcvtlogTest, EscInANameCancelsTheJob) {
  folder.Write("LOG.KV", kVersion1Log);
  m.script.Key('1');
  Type("LOG.KV\r");
  m.script.Key(kEsc);  // "QUIT"
  m.script.Key(kEsc);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(folder.Read("LOG.KV"), kVersion1Log);
}

TEST_F(KvcvtlogTest, RawConversionEndsLinesWithCarriageReturns) {
  folder.Write("LOG.KV", kVersion2Log);
  m.script.Key('2');
  m.script.Key('1');
  Type("LOG.KV\rRAW.DTA\r");
  m.script.Key(kEsc);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(folder.Read("RAW.DTA"), RawPcfData(kVersion2Log));
  EXPECT_EQ(folder.Read("RAW.DTA").find('\n'), std::string::npos);
  EXPECT_TRUE(m.EverShowed("REMEMBER to run PCFIX and a sort on the data to build an index!"));
}

TEST_F(KvcvtlogTest, MergePicksTheFieldsStoresTheProfileAndAppendsRecords) {
  folder.Write("LOG.KV", kVersion2Log);
  folder.Write("QSOS.HDR", kHeader);
  folder.Write("QSOS.DTA", kOldRecord);
  m.script.Key('2');
  m.script.Key('2');
  Type("qsos.dta\r");
  m.script.Key('3');  // MM-DD-YY
  // date, time, call, grid, band, sent, received, comments; 9 is past the fields: refused
  Type("1\r0\r2\r9\r4\r0\r3\r0\r5\r");
  m.script.Key('y');  // store the profile
  Type("LOG.KV\r");
  m.script.Key(kEsc);  // the reminder
  m.script.Key(kEsc);
  EXPECT_EQ(Run(), 0);

  // QSOS.LCP takes the database's name and holds date format 3, then the answer for each log
  // column with the refused 9 dropped: date 1, time 0, call 2, grid 4, band 0, sent 3, received 0,
  // comments 5.
  EXPECT_EQ(folder.Read("QSOS.LCP"), "3 1 0 2 4 0 3 0 5");
  // Each record follows the header widths: DATE 9, CALL 10, RST 3 taken from the sent report, GRID
  // 6 and NOTES 30, ending in a carriage return. Columns mapped to 0 contribute nothing.
  const std::string first = "01-25-93 QQ1EME    559FN42LIGOOD SIGNALS                  \r";
  const std::string second = "02-07-93 QQ2SKY    O  JO99AH                              \r";
  EXPECT_EQ(folder.Read("QSOS.DTA"), kOldRecord + first + second);
  EXPECT_FALSE(folder.Exists("KVCVTLOG.TMP"));
  EXPECT_TRUE(m.EverShowed("  REMINDER:       The QSOs  in LOG.KV  have  been  merged  into"));
  EXPECT_TRUE(m.EverShowed("  QSOS.  However, the current index for this PCF database is"));

  // The stored profile is used again when the operator says so.
  m.script.Key('2');
  m.script.Key('2');
  Type("QSOS\r");
  m.script.Key(kEnter);  // use the stored profile
  Type("LOG.KV\r");
  m.script.Key(kEsc);
  m.script.Key(kEsc);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(folder.Read("QSOS.DTA"), kOldRecord + first + second + first + second);
}

TEST_F(KvcvtlogTest, MappingScreenListsBothFieldTables) {
  folder.Write("QSOS.HDR", kHeader);
  // The key script runs out while the mapping screen waits for input, so the call throws
  // ScriptExhausted and Presented() still holds that screen.
  Type("QSOS\r");
  EXPECT_THROW(MergeIntoPcfDatabase(m.pc), platform::headless::ScriptExhausted);
  const platform::TextScreen& s = m.script.Presented();
  EXPECT_EQ(Row(s, 1).substr(39, 18), "Fields in QSOS.DTA");
  EXPECT_EQ(Row(s, 2).substr(39, 36), "Field #   Name                Length");
  // Row indexes are 0-based, so substr(39, …) starts at screen column 40. The database's fields
  // are numbered in header order.
  EXPECT_EQ(Row(s, 4).substr(39, 33), "[1]       DATE                9  ");
  EXPECT_EQ(Row(s, 8).substr(39, 33), "[5]       NOTES               30 ");
  EXPECT_EQ(Row(s, 1).substr(1, 24), "Fields in KV LOG file(s)");
  EXPECT_EQ(Row(s, 11).substr(1, 13), "Comments   22");
  EXPECT_EQ(Row(s, 14).substr(1, 37), "Pick a format for the date to be     ");
  EXPECT_EQ(Row(s, 15).substr(1, 27), "inserted into PCF database:");
  EXPECT_EQ(Row(s, 22).substr(1, 29), "   6) month DD,YY (Jan 25,93)");
}

// A 30-field header is refused. After one Esc at the refusal and one at the menu, BIG.DTA is
// unchanged and every scripted key has been used.
TEST_F(KvcvtlogTest, HeaderWithTooManyFieldsIsRefused) {
  std::string header;
  for (int i = 1; i <= 30; ++i) header += "F" + std::to_string(i) + "\r\n5,C\r\n";
  folder.Write("BIG.HDR", header);
  folder.Write("BIG.DTA", kOldRecord);
  m.script.Key('2');
  m.script.Key('2');
  Type("BIG\r");
  m.script.Key(kEsc);
  m.script.Key(kEsc);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(folder.Read("BIG.DTA"), kOldRecord);
  EXPECT_TRUE(m.script.Finished());
}

}  // namespace
}  // namespace kv::logconv
