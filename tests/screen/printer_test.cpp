/*
 * Checks the printer helpers on a headless machine. PrintLine ends each line with CR LF, restarts
 * the page's line count on a form feed and fails while the printer is not ready. ShowPrinterStatus
 * writes a 22-column box at column 59 of row 1. It plays the Morse alert only when the state
 * changes to not ready with alerts on, and it leaves the caller's window as it was.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_machine.h"
#include "screen/morse.h"
#include "screen/printer_page.h"
#include "screen/printer_status.h"

namespace kv::screen {
namespace {

using platform::headless::HeadlessMachine;

TEST(PrinterPage, LinesEndWithCrLfAndAFormFeedStartsANewPage) {
  platform::headless::MemoryPrinter printer;
  PrinterPage page;
  EXPECT_TRUE(PrintLine(printer, page, "one"));
  EXPECT_TRUE(PrintLine(printer, page, ""));
  EXPECT_EQ(page.lineCount, 2);
  EXPECT_TRUE(PrintLine(printer, page, "\f"));
  EXPECT_EQ(page.lineCount, 0);
  // The form-feed line goes out as "\f\r" with no line feed, after the two CR LF lines.
  EXPECT_EQ(printer.output, "one\r\n\r\n\f\r");
  printer.ready = false;
  // A printer that is not ready makes PrintLine return false, and the page's line count does not
  // move.
  EXPECT_FALSE(PrintLine(printer, page, "two"));
  EXPECT_EQ(page.lineCount, 0);
}

TEST(PrinterStatus, TheBoxSaysItAndNotReadySoundsOnceOnTheChange) {
  HeadlessMachine m;
  const MorseTiming morse{60, 800};
  ShowPrinterStatus(m.pc, PrinterState::kOn, morse, true);
  EXPECT_EQ(m.Text(59, 1, 22), " Printer is ON        ");
  EXPECT_EQ(m.AttrAt(59, 1), 0x5F);
  EXPECT_TRUE(m.speaker.Spans().empty());

  ShowPrinterStatus(m.pc, PrinterState::kNotReady, morse, true);
  EXPECT_EQ(m.Text(59, 1, 22), " Printer is NOT READY ");
  // A second machine plays the word directly, so the spans can be compared without writing the
  // tone lengths out.
  HeadlessMachine nr;
  MorseWord(nr.pc, morse, "NR");
  EXPECT_EQ(m.speaker.Spans(), nr.speaker.Spans());

  m.speaker.Clear();
  // The state is not ready again and has not changed, so no sound is made.
  ShowPrinterStatus(m.pc, PrinterState::kNotReady, morse, true);
  EXPECT_TRUE(m.speaker.Spans().empty());
  ShowPrinterStatus(m.pc, PrinterState::kOff, morse, true);
  EXPECT_EQ(m.Text(59, 1, 22), " Printer is OFF       ");
  // The last argument turns alerts off, so even the change from OFF to not ready is silent.
  ShowPrinterStatus(m.pc, PrinterState::kNotReady, morse, false);
  EXPECT_TRUE(m.speaker.Spans().empty());  // alerts off
}

TEST(PrinterStatus, TheCallersWindowStaysAsItWas) {
  HeadlessMachine m;
  // The caller's window covers only columns 10 to 20, yet the box still appears at column 59 and
  // the window comes back unchanged.
  m.pc.console.Window(10, 10, 20, 20);
  ShowPrinterStatus(m.pc, PrinterState::kOn, {}, false);
  EXPECT_EQ(m.pc.console.Window(), (platform::WindowRect{10, 10, 20, 20}));
  EXPECT_EQ(m.Text(59, 1, 13), " Printer is O");
}

}  // namespace
}  // namespace kv::screen
