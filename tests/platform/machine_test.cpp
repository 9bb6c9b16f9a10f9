/*
 * Tests the Machine's key handling, sound timing and clock through HeadlessMachine, whose script
 * supplies keys and whose fake clock and recording speaker replace real time and sound. Keys wait
 * in a fifteen-key KeyRing, which a frontend may refill from its own backlog on each Poll.
 * FlushKeys empties both the ring and that backlog. The file ends with epoch conversions and line
 * splitting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/terminal/key_backlog.h"

namespace kv::platform {
namespace {

using headless::HeadlessMachine;
using headless::ScriptExhausted;
using headless::SoundSpan;

TEST(KeyRing, HoldsFifteenKeysAndDropsTheSixteenth) {
  KeyRing ring;
  // Fifteen pushes fill the ring and a sixteenth is refused and lost; after one pop, the freed
  // slot takes a new key at the wrapped tail.
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(ring.Push({static_cast<std::uint8_t>('a' + i), 0}));
  EXPECT_TRUE(ring.Full());
  EXPECT_FALSE(ring.Push({'z', 0}));
  EXPECT_EQ(ring.Count(), 15);
  EXPECT_EQ(ring.Pop()->ch, 'a');    // order kept, the dropped key never appears
  EXPECT_TRUE(ring.Push({'y', 0}));  // the tail wraps round
  std::string rest;
  while (auto key = ring.Pop()) rest += static_cast<char>(key->ch);
  EXPECT_EQ(rest, "bcdefghijklmnoy");
}

TEST(Machine, ExtendedKeysReadAsZeroThenScanCode) {
  HeadlessMachine m;
  m.script.ExtendedKey(59);
  m.script.Type("A");
  // An extended key takes two reads: first 0, with KeyPressed still true because the scan code is
  // pending, then 59. Once the script runs dry, ReadKey throws instead of blocking.
  EXPECT_EQ(m.pc.ReadKey(), 0);
  EXPECT_TRUE(m.pc.KeyPressed());
  EXPECT_EQ(m.pc.ReadKey(), 59);
  EXPECT_EQ(m.pc.ReadKey(), 'A');
  EXPECT_THROW(m.pc.ReadKey(), ScriptExhausted);
}

TEST(Machine, StuffKeyFeedsTheNextReadAndRespectsAFullBuffer) {
  HeadlessMachine m;
  // StuffKey pushes into the same fifteen-key ring and returns false once the ring is full.
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(m.pc.StuffKey('0' + i % 10, 0));
  EXPECT_FALSE(m.pc.StuffKey('X', 0));
  for (int i = 0; i < 15; ++i) EXPECT_EQ(m.pc.ReadKey(), '0' + i % 10);
  EXPECT_FALSE(m.pc.KeyPressed());
}

TEST(Machine, KeyPressedDoesNotConsumeKeysStillToBeTyped) {
  HeadlessMachine m;
  m.script.Type("Q");
  // The scripted key is not in the ring yet, so KeyPressed is false and FlushKeys does not drop
  // it; the next ReadKey fetches it from the script.
  EXPECT_FALSE(m.pc.KeyPressed());
  m.pc.FlushKeys();
  EXPECT_EQ(m.pc.ReadKey(), 'Q');
}

// A frontend that, like the terminal, keeps keys beyond the ring's 15 and feeds them in.
class BurstFrontend : public Frontend {
 public:
  void Present(const TextScreen&) override {}
  // Each poll moves as many backlog keys as fit into the ring.
  void Poll(KeyRing& keys, MouseDriver&, std::chrono::milliseconds) override {
    backlog.FeedInto(keys);
  }
  void DiscardTypedKeys() override { backlog.Clear(); }
  void Shutdown(const TextScreen&) override {}
  KeyBacklog backlog;
};

TEST(Machine, KeysBeyondTheRingComeInOrderAndFlushDiscardsThemToo) {
  BurstFrontend frontend;
  headless::FakeClock clock;
  headless::RecordingSpeaker speaker{clock};
  headless::MemoryPrinter printer;
  Machine pc(frontend, clock, speaker, printer);
  // This is longer than fifteen keys, so the whole string arrives in order only if the backlog
  // refills the ring while the keys are read.
  const std::string typed = "QQ1EME QQ2SKY QQ3ABC W1AW";
  for (char c : typed) frontend.backlog.Add({static_cast<std::uint8_t>(c), 0});
  std::string read;
  while (pc.KeyPressed()) read += static_cast<char>(pc.ReadKey());
  EXPECT_EQ(read, typed);

  for (char c : typed) frontend.backlog.Add({static_cast<std::uint8_t>(c), 0});
  // Flushing must reach the frontend's DiscardTypedKeys, or the backlog would refill the ring at
  // the next poll.
  pc.FlushKeys();
  EXPECT_FALSE(pc.KeyPressed());
}

TEST(Machine, ToneAndDelayKeepTheirTiming) {
  // Tone records a span of 900 for 700 and Delay a silent span of 300; both advance the fake
  // clock, so 1000 ms pass and the second becomes 1.
  HeadlessMachine m({2000, 1, 1, 6, 12, 0, 0, 0});
  m.pc.Tone(900, 700);
  m.pc.Delay(300);
  EXPECT_EQ(m.speaker.Spans(), (std::vector<SoundSpan>{{900, 700}, {0, 300}}));
  EXPECT_EQ(m.pc.Now().second, 1);
}

TEST(Clock, EpochConversionsRoundTrip) {
  // The fourth field is the day of the week. The cases include a leap day, a March after a century
  // February and a time before 1970, whose epoch seconds are negative. 946684800 is the epoch
  // second of midnight in the 2000 case.
  const DateTime cases[] = {
      {1970, 1, 1, 4, 0, 0, 0, 0}, {2000, 1, 1, 6, 12, 0, 0, 0},  {2000, 2, 29, 2, 23, 59, 59, 0},
      {2100, 3, 1, 1, 0, 0, 0, 0}, {1950, 1, 1, 0, 6, 30, 15, 0},
  };
  for (const DateTime& t : cases) {
    EXPECT_EQ(FromEpochSeconds(ToEpochSeconds(t)), t) << t.year << "-" << t.month << "-" << t.day;
  }
  EXPECT_EQ(ToEpochSeconds({2000, 1, 1, 6, 0, 0, 0, 0}), 946684800);
}

TEST(Clock, MillisecondsBefore1970KeepTheirSecond) {
  const DateTime noon1901{1901, 6, 1, 6, 12, 0, 0, 0};
  DateTime expected = noon1901;
  expected.hundredths = 5;
  // Before 1970 the milliseconds are negative, yet 50 ms past noon must stay second 0 with 5
  // hundredths rather than borrow a second. Advancing by 990 ms gives 99 hundredths in the same
  // way.
  EXPECT_EQ(FromEpochMs(ToEpochSeconds(noon1901) * 1000 + 50), expected);
  HeadlessMachine m(noon1901);
  m.clock.Advance(990);
  EXPECT_EQ(m.pc.Now().second, 0);
  EXPECT_EQ(m.pc.Now().hundredths, 99);
}

TEST(Clock, SetMovesTheFakeClock) {
  // One second past 23:59:59 on the last day of the year rolls the year, month, day and day of
  // week over.
  HeadlessMachine m({2026, 12, 31, 4, 23, 59, 59, 0});
  m.clock.Advance(1000);
  EXPECT_EQ(m.pc.Now(), (DateTime{2027, 1, 1, 5, 0, 0, 0, 0}));
  // SetClock replaces the fake clock's time, and the day of week comes with it.
  m.pc.SetClock({2001, 6, 15, 5, 10, 20, 30, 0});
  EXPECT_EQ(m.pc.Now().hour, 10);
  EXPECT_EQ(m.pc.Now().dayOfWeek, 5);
}

TEST(Files, SplitLinesTakesCrLfAndLf) {
  // A final line end starts no extra empty line, but an empty line before it is kept; empty input
  // gives no lines.
  EXPECT_EQ(SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(SplitLines("").empty());
}

}  // namespace
}  // namespace kv::platform
