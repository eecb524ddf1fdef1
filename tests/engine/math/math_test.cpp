/*
 * Pins the conventions of the maths helpers: which way rotations turn, what degenerate input
 * gives, where values are clamped, and which numbers a seeded random stream draws. The checks are
 * pure calls with no engine running, and the random draws depend on their order within a stream.
 */
#include "engine/math/math.h"

#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "engine/math/curve.h"
#include "engine/math/random.h"

namespace velmarin {
namespace {

TEST(MathTest, SpaceIsLeftHandedAndEulerAnglesTurnAboutZThenXThenY) {
  EXPECT_TRUE(Same(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(Same(Euler(90, 0, 0) * kForward, kDown));
  // Traced through the three turns, right goes to up about Z, up to forward about X, and forward
  // back to right about Y. Another order would end elsewhere.
  EXPECT_TRUE(Same(Euler(90, 90, 90) * kRight, kRight));
  EXPECT_TRUE(Same(Euler(90, 90, 0) * kUp, kRight));
  EXPECT_TRUE(Same(LookRotation(kRight) * kRight, -kForward));

  // At 90 and 270 about X the other two axes coincide, so these cases keep Z at 0 to have one
  // expected answer.
  for (const Vec3& angles : {Vec3(20, 200, 310), Vec3(350, 5, 0), Vec3(90, 40, 0), Vec3(270, 40, 0)}) {
    // The added 1 keeps angles near zero away from the wrap: 359.999 becomes 0.999 and is compared
    // with 1, not with 0.
    EXPECT_LT(Distance(glm::mod(EulerAngles(Euler(angles)) + 1.0f, 360.0f), angles + 1.0f), 0.01f)
        << angles.x;
  }
}

TEST(MathTest, NothingDegenerateYieldsNaN) {
  EXPECT_EQ(Normalize(kZero), kZero);
  EXPECT_EQ(MoveTowards(kUp, kUp, 0), kUp);
  EXPECT_EQ(ProjectOnPlane(kUp, kZero), kUp);
  EXPECT_EQ(InverseLerp(3, 3, 3), 0);
  EXPECT_EQ(Angle(kZero, -kOne), 0);
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
  EXPECT_EQ(AngleAxis(30, kZero), kNoRotation);
  EXPECT_EQ(RotateTowards(kNoRotation, kNoRotation, 0), kNoRotation);
  EXPECT_TRUE(Same(LookRotation(kDown) * kForward, kDown));
  EXPECT_TRUE(Same(FromToRotation(kUp, kDown) * kUp, kDown));
}

TEST(MathTest, ValuesStopAtTheirLimits) {
  constexpr int kMost = std::numeric_limits<int>::max();
  EXPECT_EQ(Lerp(2.0f, 4.0f, 9), 4);
  EXPECT_EQ(Lerp(2.0f, 4.0f, -9), 2);
  EXPECT_EQ(AddCounts(kMost, 1), kMost);
  EXPECT_EQ(ToCount(-2.9), -2);
  // The range leaves out -180 and includes 180, so a half turn has one form; 190 - 360 gives -170.
  EXPECT_EQ(SignedDegrees(-180), 180);
  EXPECT_EQ(SignedDegrees(190), -170);

  // The two middle keys are both 1, where a smooth curve could overshoot. The steps run from -0.1
  // to 1.1, so the ends are tested from outside too.
  const Curve curve{{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}};
  for (int step = -10; step <= 110; ++step) {
    const float value = curve.Evaluate(step / 100.0f);
    EXPECT_NEAR(value, Clamp01(value), 1e-6) << step;
  }
}

// If this fails, the trees of every saved game have moved.
TEST(RandomTest, TheSequenceOfASeedNeverChanges) {
  RandomStream random(42);
  // The three draws share one stream, so their order is part of what is pinned.
  EXPECT_EQ(random.Next(), 204391854u);
  EXPECT_EQ(random.Range(0, 1000), 426);
  EXPECT_EQ(random.Value(), 0.936395284f);
}

TEST(RandomTest, DrawsCoverTheirRangeAndNoMore) {
  RandomStream random(1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    seen.insert(random.Range(-2, 2));
    EXPECT_LE(Length(random.InsideUnitCircle()), 1);
  }
  // The upper bound 2 is excluded. An empty or reversed range gives its first argument.
  EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, -5), 5);
}

}  // namespace
}  // namespace velmarin
