#include "engine/link_budget.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/real_to_text.h"

namespace kv::engine {
namespace {

LinkStation ExampleStation() {
  return {20, 1000, 1, 0.5L, 0.5L, 50};
}

LinkDataSet ExampleSet() {
  LinkDataSet d;
  d.band = 144;
  d.a = ExampleStation();
  d.b = ExampleStation();
  d.skyTemp = 200;
  return d;
}

std::string Shown(const LinkFigure& figure, int decimals) {
  return figure ? RealToText(*figure, 0, decimals) : "absent";
}

TEST(LinkBudgetTest, WorkedExample) {
  const LinkFigures f = ComputeLink(ExampleSet());
  for (const LinkStationFigures* s : {&f.a, &f.b}) {
    EXPECT_EQ(Shown(s->systemTemp, 1), "275.1");
    ASSERT_TRUE(s->erpWatts);
    EXPECT_EQ(*s->erpWatts, 79432);  // whole watts: 79432.8 truncated
    EXPECT_EQ(RealToText(*s->erpWatts / 1000, 0, 1), "79.4");
    EXPECT_EQ(Shown(s->echoSnr, 1), "4.7");
  }
  for (const PathSnr* p : {&f.aToB, &f.bToA}) {
    EXPECT_EQ(Shown(p->perigee, 1), "4.7");
    EXPECT_EQ(Shown(p->middle, 1), "3.7");
    EXPECT_EQ(Shown(p->apogee, 1), "2.7");
  }
  EXPECT_NEAR(*f.aToB.perigee, 4.7168, 1e-4);
}

TEST(LinkBudgetTest, EachDirectionUsesTheSenderAndTheReceiver) {
  LinkDataSet d = ExampleSet();
  d.b.outputPower = 100;  // B sends 10 dB less
  d.b.bandwidth = 500;    // and hears 10 dB more noise
  const LinkFigures f = ComputeLink(d);
  // 0.434294482 is a little short of 1/ln 10: ten times a value is 9.9999999978 dB more.
  EXPECT_NEAR(*f.aToB.perigee, *ComputeLink(ExampleSet()).aToB.perigee - 10, 1e-8);
  EXPECT_NEAR(*f.bToA.perigee, *ComputeLink(ExampleSet()).bToA.perigee - 10, 1e-8);
  EXPECT_NEAR(*f.a.echoSnr - *f.b.echoSnr, 20, 1e-8);
}

TEST(LinkBudgetTest, PathTermOfTheBandTable) {
  struct Case {
    int band;
    Real expected;
  };
  const Case cases[] = {
      {432, -261.0L},  // a reference frequency gives L0 exactly
      {50, -242.0L},
      {144, -251.5L},
      {220, -255.0L},
      {1296, -270.5L},
      {2304, -276.0L},
      {28, 8.72L * std::log(50.0L / 28) - 242},  // below 50 MHz: the 50 MHz row
      {100, 8.72L * std::log(1.44L) - 251.5L},   // a bound opens the range above it
      {200, 8.72L * std::log(1.1L) - 255.0L},
      {400, 8.72L * std::log(1.08L) - 261.0L},
      {1000, 8.72L * std::log(1.296L) - 270.5L},
      {2000, 8.72L * std::log(1.152L) - 276.0L},
      {10368, 8.72L * std::log(2304.0L / 10368) - 276.0L},
  };
  for (const Case& c : cases) {
    const LinkFigure g = PathTerm(c.band);
    ASSERT_TRUE(g) << c.band;
    EXPECT_NEAR(*g, c.expected, 1e-15L) << c.band;
  }
  EXPECT_EQ(*PathTerm(432), -261.0L);
  EXPECT_FALSE(PathTerm(0));
  EXPECT_FALSE(PathTerm(-144));
}

// Input that leaves a logarithm undefined blanks the figures that need it and only those.
TEST(LinkBudgetTest, UndefinedInputLeavesOnlyTheAffectedFiguresAbsent) {
  {
    LinkDataSet d = ExampleSet();
    d.a.outputPower = 0;
    const LinkFigures f = ComputeLink(d);
    EXPECT_EQ(*f.a.erpWatts, 0);
    EXPECT_FALSE(f.a.echoSnr);
    EXPECT_FALSE(f.aToB.perigee);
    EXPECT_FALSE(f.aToB.apogee);
    EXPECT_TRUE(f.bToA.perigee);  // A still receives
  }
  {
    LinkDataSet d = ExampleSet();
    d.a.outputPower = -5;
    const LinkFigures f = ComputeLink(d);
    EXPECT_FALSE(f.a.erpWatts);
    EXPECT_FALSE(f.aToB.perigee);
  }
  {
    LinkDataSet d = ExampleSet();
    d.b.bandwidth = 0;
    const LinkFigures f = ComputeLink(d);
    EXPECT_FALSE(f.b.echoSnr);
    EXPECT_FALSE(f.aToB.perigee);
    EXPECT_TRUE(f.bToA.perigee);
    EXPECT_TRUE(f.b.systemTemp);
  }
  {
    // A negative temperature times a negative bandwidth must not pass for real noise.
    LinkDataSet d = ExampleSet();
    d.skyTemp = -1000;
    d.a.bandwidth = -50;
    const LinkFigures f = ComputeLink(d);
    EXPECT_EQ(Shown(f.a.systemTemp, 1), "-924.9");
    EXPECT_FALSE(f.a.echoSnr);
    EXPECT_FALSE(f.bToA.perigee);
  }
  {
    LinkDataSet d = ExampleSet();
    d.band = 0;
    const LinkFigures f = ComputeLink(d);
    EXPECT_FALSE(f.a.echoSnr);
    EXPECT_FALSE(f.aToB.middle);
    EXPECT_TRUE(f.a.erpWatts);
    EXPECT_TRUE(f.a.systemTemp);
  }
  {
    LinkDataSet d = ExampleSet();
    d.a.antennaGain = 9999999;  // the largest typed gain overflows the ERP
    const LinkFigures f = ComputeLink(d);
    EXPECT_FALSE(f.a.erpWatts);
    EXPECT_TRUE(f.a.echoSnr);  // decibels stay finite
  }
}

TEST(LinkBudgetTest, EmptySetGivesNoSnrAndNoNan) {
  const LinkFigures f = ComputeLink(LinkDataSet{});
  for (const LinkStationFigures* s : {&f.a, &f.b}) {
    EXPECT_EQ(Shown(s->erpWatts, 1), "0.0");
    EXPECT_EQ(Shown(s->systemTemp, 1), "0.0");
    EXPECT_FALSE(s->echoSnr);
  }
  EXPECT_FALSE(f.aToB.perigee);
  EXPECT_FALSE(f.bToA.apogee);
}

}  // namespace
}  // namespace kv::engine
