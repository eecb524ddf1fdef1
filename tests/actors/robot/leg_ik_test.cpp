#include "actors/robot/leg_ik.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace velmarin {
namespace {

using IkType = LegIk::IkType;

constexpr float kNear = 0.02f;
constexpr Vec3 kRoot{2, 1, -3};

// Four segments of length 1, hung from kRoot.
class LegIkTest : public EngineFixture {
 protected:
  LegIk& Chain(IkType type, bool isMounted = true) {
    auto& chain = Object::Create("Leg").SetPosition(kRoot).Add<LegIk>();
    chain.ikTarget = Object::Create("Target");
    chain.ikType = type;
    chain.isMounted = isMounted;
    return chain;
  }

  // Each segment's tail where the one before it has its head.
  static void ExpectJoined(const LegIk& chain) {
    for (std::size_t i = 1; i < chain.segments.size(); ++i) {
      EXPECT_LT(Distance(chain.segments[i].Tail(), chain.segments[i - 1].Head()), kNear) << "joint " << i;
    }
  }
};

TEST_F(LegIkTest, BothKindsHangFromTheRootAndReachNoFurtherThanTheirLength) {
  const struct {
    IkType type;
    Vec3 offset;
  } cases[] = {{IkType::Iterative, {1, -2, 1.5f}},    {IkType::Continous, {1, -2, 1.5f}},
               {IkType::Iterative, {-0.5f, 0, 0.5f}}, {IkType::Continous, {-0.5f, 0, 0.5f}},
               {IkType::Iterative, {6, -8, 0}},       {IkType::Continous, {6, -8, 0}},
               {IkType::Iterative, {0, 0, -5}},       {IkType::Continous, {0, 0, -5}}};
  for (const auto& [type, offset] : cases) {
    SCOPED_TRACE(fmt::format("{} to ({}, {}, {})", static_cast<int>(type), offset.x, offset.y, offset.z));
    LegIk& chain = Chain(type);
    chain.ikTarget->SetPosition(kRoot + offset);
    // The continuous kind goes on from where it was, and needs a few frames to get there.
    Frames(30);

    ASSERT_EQ(chain.segments.size(), 4u);
    EXPECT_LT(Distance(chain.segments.front().Tail(), kRoot), kNear);
    ExpectJoined(chain);
    const Vec3 head = chain.segments.back().Head();
    EXPECT_LE(Distance(head, kRoot), 4 + kNear);
    if (Length(offset) > 4) {
      // Four passes from the straight start leave it a little short of straight.
      EXPECT_LT(Distance(head, kRoot + Normalize(offset) * 4.0f), 0.05f) << "it points at the target";
    }
    for (const LegIk::Segment& segment : chain.segments) {
      EXPECT_LT(Distance(segment.transform->Position(), segment.position), kNear) << "its objects follow";
      EXPECT_LT(Angle(segment.transform->Forward(), segment.forward), 0.5f);
    }
    chain.object.Destroy();
    Frames(1);
  }
}

TEST_F(LegIkTest, ItsSegmentsThickenFromTheRootOut) {
  LegIk& chain = Chain(IkType::Iterative);
  chain.minThickness = 0.2f;
  chain.maxThickness = 0.6f;
  chain.segmentLength = 1.5f;
  Frames(1);
  for (int i = 0; i < 4; ++i) {
    const Object& segment = *chain.segments[i].transform;
    EXPECT_EQ(segment.name, fmt::format("Segment {}", i));
    const float thickness = 0.2f + 0.1f * static_cast<float>(i);
    EXPECT_LT(Distance(segment.LocalScale(), Vec3(thickness, thickness, 1.5f)), 1e-5f);
    EXPECT_EQ(chain.segments[i].length, 1.5f);
  }
}

// Unmounted, the continuous kind is a rope whose end is dragged; the iterative kind is solved anew each
// frame, so where its target came from makes no difference to it.
TEST_F(LegIkTest, OnlyTheContinuousKindRemembersWhereItsTargetHasBeen) {
  LegIk& rope = Chain(IkType::Continous, false);
  LegIk& fresh = Chain(IkType::Iterative, false);
  LegIk& dragged = Chain(IkType::Iterative, false);
  Frames(1);
  for (int step = 0; step <= 60; ++step) {
    rope.ikTarget->SetPosition(kRoot + kRight * (0.25f * step));
    dragged.ikTarget->SetPosition(kRoot + kRight * (0.25f * step));
    Frames(1);
  }
  const Vec3 end = kRoot + kRight * 15.0f;
  EXPECT_LT(Distance(rope.segments.back().Head(), end), kNear);
  EXPECT_LT(Distance(rope.segments.front().Tail(), end - kRight * 4.0f), kNear) << "it trails behind";
  ExpectJoined(rope);

  fresh.ikTarget->SetPosition(end);
  Frames(1);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_LT(Distance(dragged.segments[i].position, fresh.segments[i].position), kNear) << "segment " << i;
  }
  EXPECT_GT(Distance(dragged.segments.front().Tail(), rope.segments.front().Tail()), 1);
}

TEST_F(LegIkTest, AnUnknownKindSaysSoAndLeavesTheChainWhereItIs) {
  const LogCapture log;
  LegIk& chain = Chain(static_cast<IkType>(2));
  chain.ikTarget->SetPosition(kRoot + kRight * 3.0f);
  Frames(3);
  EXPECT_EQ(log.Count("IKType Behaviour Not Defined"), 3);
  for (const LegIk::Segment& segment : chain.segments) EXPECT_EQ(segment.transform->Position(), kRoot);
}

}  // namespace
}  // namespace velmarin
