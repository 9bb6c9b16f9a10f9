/*
 * Tests how search results reach the printer. SearchHeaderLines builds the header from the two
 * stations' names. SearchPrintout writes lines one by one, only while the PrinterSwitch is on, and
 * counts them on the PrinterPage.
 */
#include "skeds/search_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/memory_printer.h"

namespace kv::skeds {
namespace {

TEST(SearchHeaderLines, TheOwnStationByCallAnyOtherByGrid) {
  // When the second name equals the own call, the first station is named by that call; otherwise
  // the third field, the grid, names it.
  const std::vector<std::string> own = SearchHeaderLines({"QQ1EME", "QQ1EME", "FN42", "QQ3MOON"});
  ASSERT_EQ(own.size(), 9u);
  EXPECT_EQ(own[3], "KELVORA ver 3.06 SKED SEARCH:  QQ1EME to QQ3MOON");
  // The first name is padded to nine characters: "QQ1EME" takes three spaces and "JO65" takes
  // five.
  EXPECT_EQ(own[6], std::string(41, ' ') + "QQ1EME   QQ3MOON");
  const std::vector<std::string> other =
      SearchHeaderLines({"QQ1EME", "Grid Square:", "JO65", "PM95UQ"});
  EXPECT_EQ(other[3], "KELVORA  ver 3.06 SKED SEARCH:  JO65 to PM95UQ");
  EXPECT_EQ(other[6], std::string(41, ' ') + "JO65     PM95UQ");
  EXPECT_EQ(other[2], std::string(74, '='));
}

TEST(SearchPrintout, PrintsOnlyWhenOnAndOnlyLaterInstantsAndRetriesAfterAFailure) {
  platform::headless::MemoryPrinter printer;
  screen::PrinterPage page;
  PrinterSwitch printerSwitch;
  SearchPrintout printout(printer, page, printerSwitch, 60);
  const std::vector<std::string> header = {"H"};

  printout.Line(10, "off", header);
  EXPECT_EQ(printer.output, "");
  printerSwitch.on = true;
  printout.Start(header);
  printout.Line(10.5L, "first", header);
  printout.Line(10.5L, "again", header);
  printout.Line(10.25L, "earlier", header);
  EXPECT_EQ(printer.output, "H\r\nfirst\r\n");

  // A failed line still uses up its instant, so the retry at 11 is skipped. Printing resumes at
  // 12, which sets ready again. The lost line is not counted, so the page holds only the header,
  // first and later.
  printer.ready = false;
  printout.Line(11, "lost", header);
  EXPECT_FALSE(printerSwitch.ready);
  printer.ready = true;
  printout.Line(11, "same instant", header);
  printout.Line(12, "later", header);
  EXPECT_TRUE(printerSwitch.ready);
  EXPECT_EQ(printer.output, "H\r\nfirst\r\nlater\r\n");
  EXPECT_EQ(page.lineCount, 3);
}

// If the printer refuses the header, the switch turns not ready and no header line is counted.
TEST(SearchPrintout, AHeaderThatCannotStartStopsThere) {
  platform::headless::MemoryPrinter printer;
  printer.ready = false;
  screen::PrinterPage page;
  PrinterSwitch printerSwitch{true, true};
  SearchPrintout printout(printer, page, printerSwitch, 60);
  printout.Start({"", "", "=="});
  EXPECT_FALSE(printerSwitch.ready);
  EXPECT_EQ(page.lineCount, 0);
}

}  // namespace
}  // namespace kv::skeds
