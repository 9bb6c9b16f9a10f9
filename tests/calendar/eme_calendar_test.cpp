/*
 * End-to-end tests of EmeCalendar on the scripted headless machine. The fixed date 15 February
 * 2026 makes the menu's first item 03/26. Keys are queued before Run, and each Help press keeps a
 * copy of the screen to check afterwards. Listing calculates a month on its own and prints it to a
 * separate memory printer, so printed output can be compared byte for byte. The tests cover the
 * month menu, the Other entry box, single-month and yearly printing, a printer that is not ready,
 * day mode and a day's detail.
 */
#include "calendar/eme_calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calendar/calendar_month.h"
#include "calendar/calendar_screen.h"
#include "calendar/moon_data_listing.h"
#include "engine/real_to_text.h"
#include "tests/calendar/calendar_fixture.h"

namespace kv::calendar::test {
namespace {

class EmeCalendarTest : public CalendarTest {
 protected:
  void Run() { EmeCalendar(m.pc, settings, now, station1, page); }

  // The scratch page keeps the reference listing from changing the line count of `page`, which the
  // calendar itself uses.
  std::string Listing(int year, int month) {
    CalendarMonth calculated;
    CalculateMonth(calculated, year, month, settings.bandMhz);
    platform::headless::MemoryPrinter printer;
    screen::PrinterPage scratch;
    PrintMoonDataListing(printer, scratch, calculated);
    return printer.output;
  }

  engine::UtcClock now{2026, 2, 15, 0, 2, 17, 0, 0};
  screen::PrinterPage page;
};

TEST_F(EmeCalendarTest, EnterCalculatesTheFirstMonthIntoItsCells) {
  Key(kEnter);
  Key(kEsc);
  Run();

  CalendarMonth march;
  CalculateMonth(march, 2026, 3, 144);
  EXPECT_EQ(m.Text(2, 1, 5), "03/26");
  EXPECT_EQ(m.AttrAt(2, 1), 0x4F);
  // The month-mode hint starts 14 characters into row 3, counted from column 2.
  EXPECT_EQ(m.Text(2, 3, 78).find("Press <PgDn> for detailed data on specific day(s)"), 14u);
  for (int day = 1; day <= 31; ++day) {
    SCOPED_TRACE(day);
    const CellPosition at = CellAt(CellOfDay(day, march.firstWeekday));
    const std::string number = std::to_string(day);
    EXPECT_EQ(m.Text(at.column, at.row, static_cast<int>(number.size())), number);
    // The declination is rounded with lround and right-aligned in the 10-column cell. The
    // degradation is printed without its sign and with one decimal, two rows lower.
    const std::string dec = "Dec " + std::to_string(std::lround(march.days[day].declination));
    EXPECT_EQ(
        m.Text(at.column + 10 - static_cast<int>(dec.size()), at.row, static_cast<int>(dec.size())),
        dec);
    const std::string dgr =
        "Dgr=" + engine::RealToText(std::fabs(march.days[day].dgrd), 0, 1) + "dB";
    EXPECT_EQ(m.Text(at.column + 10 - static_cast<int>(dgr.size()), at.row + 2,
                     static_cast<int>(dgr.size())),
              dgr);
    const bool weekend = IsWeekend(march.days[day].weekday);
    EXPECT_EQ(m.AttrAt(at.column, at.row), weekend ? 0x75 : 0x70);
    // A marker is expected only on days the calculation flags. "Perigee" starts 3 columns into the
    // cell and "Apogee" 4 columns in.
    EXPECT_EQ(m.Text(at.column + 3, at.row + 1, 7) == "Perigee", march.days[day].perigee);
    EXPECT_EQ(m.Text(at.column + 4, at.row + 1, 6) == "Apogee", march.days[day].apogee);
  }
  // 1 March 2026 is a Sunday, so day 1 is in cell 1 and day 31 in cell 31. Cell 33 (29 + 4) starts
  // at column 3 + 44 = 47 on row 22.
  EXPECT_EQ(m.Text(47, 22, 10), std::string(10, ' '));  // cell 33 stays empty
}

TEST_F(EmeCalendarTest, ArrowsWalkTheMenuRoundAndHelpNamesTheCalendar) {
  // Left from item 1 wraps to "Other". The two Rights then wrap to item 1 and step on to item 2.
  Extended(scan::kLeft);
  Help();
  Extended(scan::kRight);
  Extended(scan::kRight);
  Help();
  Key(kEsc);
  Run();
  ASSERT_EQ(helpScreens.size(), 2u);
  EXPECT_EQ(helpTopics, (std::vector<std::string>{"EME Calendar", "EME Calendar"}));
  EXPECT_EQ(Text(helpScreens[0], 74, 1, 5), "Other");
  EXPECT_EQ(helpScreens[0].Attr(74, 1), 0x4F);
  EXPECT_EQ(helpScreens[1].Attr(74, 1), 0x17);
  EXPECT_EQ(helpScreens[1].Attr(8, 1), 0x4F);  // item 2
}

TEST_F(EmeCalendarTest, OtherAsksForMonthAndYearPlacesTwoDigitYearsAndRefusesBadOnes) {
  Extended(scan::kLeft);
  Key(kEnter);
  Help();  // in the month entry: the box is up
  m.script.Type("13");
  // 13 is refused, and 7 is accepted as July.
  Key(kEnter);
  m.script.Type("7");
  Key(kEnter);
  // 1900 is below the range and refused. 75 then becomes 1975.
  m.script.Type("1900");
  Key(kEnter);
  m.script.Type("75");
  Key(kEnter);
  Key(kEsc);
  Run();

  ASSERT_EQ(helpScreens.size(), 1u);
  const platform::TextScreen& box = helpScreens[0];
  EXPECT_EQ(Text(box, 65, 1, 16), "\xDA" + std::string(14, '\xC4') + "\xBF");
  EXPECT_EQ(Text(box, 66, 2, 14), " Month : \xB1\xB1   ");
  EXPECT_EQ(Text(box, 66, 3, 14), " Year  : \xB1\xB1\xB1\xB1 ");
  EXPECT_EQ(Text(box, 3, 3, 58), "Year: 00-49 = 20xx, 50-99 = 19xx, or four digits 1901-2099");

  int refusalMs = 0;
  for (const auto& span : m.speaker.Spans()) refusalMs += span.hz == 400 ? span.ms : 0;
  // Each of the two refusals sounds one 50 ms tone at 400 Hz.
  EXPECT_EQ(refusalMs, 2 * 50);
  // After the entry the Other item shows the chosen month.
  EXPECT_EQ(m.Text(74, 1, 5), "07/75");
  CalendarMonth july;
  CalculateMonth(july, 1975, 7, 144);
  const CellPosition first = CellAt(CellOfDay(1, july.firstWeekday));
  EXPECT_EQ(m.CharAt(first.column, first.row), '1');
  EXPECT_EQ(m.Text(65, 2, 16).find("Month"), std::string::npos);  // the box is gone
}

TEST_F(EmeCalendarTest, EscInTheOtherBoxCalculatesNothing) {
  Extended(scan::kLeft);
  Key(kEnter);
  Key(kEsc);
  // Esc in the month field left nothing calculated. Esc in the year field then ends the second
  // entry, so nothing is printed and the grid stays blank.
  Key('p');  // nothing calculated yet: asks again
  m.script.Type("12");
  Key(kEnter);
  Key(kEsc);
  Key(kEsc);
  Run();
  EXPECT_EQ(m.Text(74, 1, 5), "Other");
  EXPECT_EQ(m.printer.output, "");
  EXPECT_EQ(m.Text(3, 6, 10), std::string(10, ' '));
}

TEST_F(EmeCalendarTest, AFourDigitYearReachesTheEdgesOfTheRange) {
  for (const char* year : {"1901", "2099"}) {
    Extended(scan::kLeft);
    Key(kEnter);
    // Month 1 goes with 1901 and month 12 with 2099. Both runs print to the same printer, so the
    // two listings follow each other.
    m.script.Type(year[0] == '1' ? "1" : "12");
    Key(kEnter);
    m.script.Type(year);
    Key(kEnter);
    Key('p');
    Key(kEsc);
    Run();
  }
  EXPECT_EQ(m.printer.output, Listing(1901, 1) + Listing(2099, 12));
}

TEST_F(EmeCalendarTest, PrintsTheSelectedMonthFirstThenTheLastCalculatedOne) {
  // Upper-case P works like p.
  Key('P');  // nothing calculated: the selected month, March
  Extended(scan::kRight);
  Key('p');     // April selected, March still calculated
  Key(kEnter);  // now April
  Key('p');
  Key(kEsc);
  Run();
  EXPECT_EQ(m.printer.output, Listing(2026, 3) + Listing(2026, 3) + Listing(2026, 4));
  // Each listing ends with a form feed, which brings the page's line count back to 0.
  EXPECT_EQ(page.lineCount, 0);
}

TEST_F(EmeCalendarTest, YearPrintsTwelveListingsEachEndedByAFormFeed) {
  // y prints twelve months from the first item, March 2026, through February 2027, and leaves item
  // 12 selected.
  Key('y');
  Key(kEsc);
  Run();
  std::string expected;
  for (int month = 3; month <= 14; ++month) {
    // Months 13 and 14 stand for January and February 2027.
    expected += Listing(month > 12 ? 2027 : 2026, month > 12 ? month - 12 : month);
  }
  EXPECT_EQ(m.printer.output, expected);
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\f'), 12);
  EXPECT_EQ(m.AttrAt(68, 1), 0x4F);  // item 12 selected
  EXPECT_EQ(m.Text(68, 1, 5), "02/27");
}

TEST_F(EmeCalendarTest, APrinterNotReadyStopsTheListingSaysSoAndTheCalendarGoesOn) {
  m.printer.ready = false;
  Key('y');
  Help();
  // Enter dismisses the not-ready notice.
  Key(kEnter);
  Key(kEsc);
  Run();
  ASSERT_EQ(helpScreens.size(), 1u);
  EXPECT_EQ(Text(helpScreens[0], 59, 1, 22), " Printer is NOT READY ");
  EXPECT_EQ(m.speaker.Spans(), MorseSpans("NR"));
  EXPECT_EQ(m.Text(2, 1, 5), "03/26");  // only the first listing was tried
  EXPECT_EQ(m.Text(59, 1, 22).find("Printer"), std::string::npos);  // the menu is back
}

TEST_F(EmeCalendarTest, DayModeMovesFromDayToDayAndAnEmptyCellSoundsT) {
  Key(kEnter);
  Extended(scan::kPgDn);
  Help();
  // The cursor starts at row 6 and moves 4 rows per step: 10, 14, 18, 22. The last two Downs leave
  // it at 22. Four Rights take it from column 3 to 47, cell 33.
  for (int i = 0; i < 6; ++i) Extended(scan::kDown);   // stops at row 22
  for (int i = 0; i < 4; ++i) Extended(scan::kRight);  // cell 33: empty
  Key(kEnter);
  Help();
  Key(kEsc);
  Help();
  Key(kEsc);
  Run();
  ASSERT_EQ(helpScreens.size(), 3u);
  // In day mode the menu row is blank.
  EXPECT_EQ(Text(helpScreens[0], 2, 1, 78), std::string(78, ' '));
  EXPECT_NE(Text(helpScreens[0], 2, 3, 78)
                .find("Use arrow keys to move, then press <Return>...  (<Esc>=QUIT)"),
            std::string::npos);
  EXPECT_EQ(helpScreens[0].cursorColumn, 3);
  EXPECT_EQ(helpScreens[0].cursorRow, 6);
  EXPECT_FALSE(helpScreens[0].cursorShape.Hidden());
  EXPECT_EQ(helpScreens[1].cursorColumn, 47);
  EXPECT_EQ(helpScreens[1].cursorRow, 22);
  EXPECT_EQ(m.speaker.Spans(), MorseSpans("T"));
  // Back in month mode: the legend and the month hint again, the cursor hidden.
  EXPECT_EQ(Text(helpScreens[2], 2, 1, 5), "03/26");
  EXPECT_NE(Text(helpScreens[2], 2, 3, 78).find("Press <PgDn>"), std::string::npos);
  EXPECT_TRUE(helpScreens[2].cursorShape.Hidden());
}

TEST_F(EmeCalendarTest, ADayOpensItsDetailAndTheCalendarComesBackIntact) {
  Key(kEnter);
  Extended(scan::kPgDn);
  // March 2026 starts in cell 1, so cell 2 is 2 March.
  Extended(scan::kRight);  // cell 2: March 2, 2026 (a Monday)
  Help();
  Key(kEnter);
  Help();
  Key(kEsc);
  Help();
  Key(kEsc);
  Key(kEsc);
  Run();
  ASSERT_EQ(helpScreens.size(), 3u);
  const platform::TextScreen& detail = helpScreens[1];
  // The title starts 24 characters into row 7, counted from column 5.
  EXPECT_EQ(Text(detail, 5, 7, 72).find(" Monday, March 2, 2026 "), 24u);
  EXPECT_EQ(Text(detail, 7, 8, 33), "Earth-Moon separation.....0000Z: ");
  for (int row = 8; row <= 12; ++row) {
    const std::string arrow = Text(detail, 52, row, 3);
    // Each figure row from 8 to 12 ends with one of two arrow characters.
    EXPECT_TRUE(arrow == "(\x1E)" || arrow == "(\x1F)") << row;
  }
  EXPECT_EQ(Text(detail, 57, 8, 7), "2400Z: ");
  EXPECT_EQ(Text(detail, 7, 12, 33), "EME Degradation factor....0000Z: ");
  EXPECT_NE(Text(detail, 21, 16, 40).find(" Local Moon Events for QQ1EME "), std::string::npos);
  EXPECT_NE(Text(detail, 2, 3, 78).find("<Esc> to continue..."), std::string::npos);
  EXPECT_EQ(detail.Attr(6, 8), 0x17);
  EXPECT_EQ(detail.Attr(5, 7), 0x1E);
  EXPECT_EQ(detail.Attr(7, 22), 0x08);  // the shadow
  EXPECT_TRUE(detail.cursorShape.Hidden());
  // Closing the detail restores every cell as it was, and the cursor shows again for day mode.
  EXPECT_EQ(helpScreens[2].cells, helpScreens[0].cells);  // the calendar as it was
  EXPECT_FALSE(helpScreens[2].cursorShape.Hidden());
}

}  // namespace
}  // namespace kv::calendar::test
