/*
 * Checks how game, real and wall-clock time part ways under a pause, a stall and a moved clock,
 * and how dates are read and written as text.
 */
#include "engine/time/time.h"

#include "support/engine_fixture.h"

namespace velmarin {
namespace {

using TimeTest = EngineFixture;

TEST_F(TimeTest, APauseAndAStallHoldBackGameTimeAlone) {
  const DateTime launch = Time::Now();
  Wait(1);
  Time::SetScale(0);
  Wait(1);
  EXPECT_EQ(Time::Delta(), 0);
  EXPECT_EQ(Time::SmoothDelta(), 0);

  Time::SetScale(1);
  Frames(1, 60);
  // The frame of 60 seconds adds only 0.1 to game time, while real time takes it in full: 1 + 1 +
  // 60.
  EXPECT_NEAR(Time::Game(), 1.1, 1e-6);
  EXPECT_NEAR(Time::Real(), 62, 1e-6);

  environment.MoveWallClock(-3600);
  Frames(1, 0);
  EXPECT_NEAR(Time::Real(), 62, 1e-6);
  EXPECT_NEAR(TotalSeconds(Time::Now() - launch), 62 - 3600, 1e-3);
}

TEST(DateTimeTest, TextsComeBackUnchangedAndNonsenseIsRefused) {
  EXPECT_EQ(ParseDateTime("0001-01-01T00:00:00"), kNever);
  for (const char* text : {"0001-01-01T00:00:00", "2028-02-29T23:59:59.250000", "9999-12-31T23:59:59"}) {
    EXPECT_EQ(FormatDateTime(ParseDateTime(text).value()), text);
  }
  for (const char* text :
       {"", "2026-03-02", "2026-02-30T09:00:00", "2026-03-02T25:00:00", "2026-03-02T09:00:00Z"}) {
    EXPECT_FALSE(ParseDateTime(text)) << text;
  }
  // So many seconds exceed any date; the sum must not wrap round into the past.
  EXPECT_GT(ManualEnvironment::kDefaultClock + FromSeconds(1e300), ManualEnvironment::kDefaultClock);
}

}  // namespace
}  // namespace velmarin
