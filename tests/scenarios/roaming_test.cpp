// The walker on the real islands, with their cliffs, houses, fences and beaches.
#include <array>
#include <limits>

#include <gtest/gtest.h>

#include "actors/robot/creature_controller.h"
#include "core/game_tools.h"
#include "core/layers.h"
#include "engine/camera/virtual_camera.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "support/scenario.h"

namespace velmarin {
namespace {

// A supply crate falls after enough felling, and its panel opens when the robot walks into it.
void TakeCrates(Scenario& game) {
  if (!GameTools::IsPause()) return;
  game.Stick({});
  game.TapWhenReady("ConfirmButton");
}

// Lands there, and reads what the island has to tell: a warning of its level, news of a raid.
void Land(Scenario& game, Vec3Int island) {
  game.Visit(island.x, island.z);
  game.Wait(2);
  for (int popup = 0; popup < 4 && game.CanPress("Popup/CloseBtn"); ++popup) {
    game.TapOn("Popup/CloseBtn");
    game.Wait(1);
  }
}

// Whether some direction of the stick still gets the robot away.
bool CanGetAway(Scenario& game) {
  const Vec3 start = Scenario::RobotPosition();
  for (int heading = 0; heading < 360; heading += 45) {
    TakeCrates(game);
    game.Stick(GroundPoint(AngleAxis(static_cast<float>(heading), kUp) * kForward));
    game.Wait(0.6);
    if (Distance(Scenario::RobotPosition(), start) > 1.5f) return true;
  }
  return false;
}

class RoamingTest : public testing::TestWithParam<Vec3Int> {};

TEST_P(RoamingTest, TheRobotStaysOnItsFeetAndOutOfWalls) {
  Scenario game;
  Land(game, GetParam());
  const auto& walker = game.First<CreatureController>();
  RandomStream dice(1);
  std::array<Collider*, 1> walls{};

  for (int trip = 0; trip < 25; ++trip) {
    const Vec3 goal = OnGround(dice.InsideUnitCircle() * 38.0f);
    for (int frame = 0; frame < 200; ++frame) {
      TakeCrates(game);
      game.WalkToward(goal);
      const Vec3 middle = Scenario::RobotPosition() + kUp;
      ASSERT_TRUE(walker.grounded) << "at " << middle.x << ", " << middle.z;
      ASSERT_EQ(Physics::OverlapSphere(middle, 0.5f, walls, {layers::kOther}), 0)
          << "in " << walls[0]->object.Path();
    }
    ASSERT_TRUE(walker.worldVelocity != kZero || CanGetAway(game)) << "on trip " << trip;
  }
}

INSTANTIATE_TEST_SUITE_P(VillageAndCliffs, RoamingTest,
                         testing::Values(Vec3Int{0, 0, 0}, Vec3Int{0, 0, 2}, Vec3Int{-3, 0, 2},
                                         Vec3Int{2, 0, -6}));

// A walk straight at something small that stands on the ground.
struct Approach {
  const char* what;
  Vec3Int island;
  Vec2 piece;
  // The walk starts this far in front of it, and aims as far beyond.
  Vec2 offset;
  bool passes;

  friend void PrintTo(const Approach& approach, std::ostream* out) { *out << approach.what; }
};

constexpr Approach kApproaches[] = {
    {"between the blossom gate's posts", {-3, 0, 2}, {0, -12}, {0, -5}, true},
    {"a post of that gate", {-3, 0, 2}, {2.7f, -12}, {0, -5}, false},
    {"a lantern", {-3, 0, 2}, {-2.6f, -17}, {0, -4}, false},
    {"a lantern from the side", {-3, 0, 2}, {12, -7.5f}, {-4, 0}, false},
    {"the snowman", {2, 0, -6}, {6.5f, -13}, {0, -4}, false},
    {"a banner", {2, 0, 3}, {2.8f, -10}, {0, -4}, false},
};

class ApproachTest : public testing::TestWithParam<Approach> {};

TEST_P(ApproachTest, WhatLooksSolidStopsTheRobotAndAGateLetsItThrough) {
  const Approach& approach = GetParam();
  Scenario game;
  Land(game, approach.island);
  game.Place(approach.piece + approach.offset);
  const Vec3 goal = OnGround(approach.piece - approach.offset);
  float nearest = std::numeric_limits<float>::max();
  for (int frame = 0; frame < 360 && Distance(Flat(Scenario::RobotPosition()), Flat(goal)) > 1; ++frame) {
    TakeCrates(game);
    game.WalkToward(goal);
    nearest = std::min(nearest, Length(GroundPoint(Scenario::RobotPosition()) - approach.piece));
  }
  if (approach.passes) {
    EXPECT_LT(Distance(Flat(Scenario::RobotPosition()), Flat(goal)), 1.5f);
  } else {
    EXPECT_GT(nearest, 1.2f);
  }
}

INSTANTIATE_TEST_SUITE_P(SmallPieces, ApproachTest, testing::ValuesIn(kApproaches));

TEST(CameraTurnTest, HoldingTheControlSwingsTheViewAndTheStickSteersAlongIt) {
  Scenario game;
  const auto heading = [] { return Flat(VirtualCamera::Live()->object.Forward()); };
  const Vec3 before = heading();
  game.Press(game.Widget("CameraTurn").rect.Center());
  game.Wait(1);
  game.Release();
  const Vec3 turned = heading();
  EXPECT_GT(Angle(before, turned), 20);
  game.Wait(1);
  EXPECT_LT(Angle(heading(), turned), 1) << "it stops when let go";

  const Vec3 start = Scenario::RobotPosition();
  game.Stick({0, 1});
  game.Wait(1);
  game.Stick({});
  EXPECT_LT(Angle(Flat(Scenario::RobotPosition() - start), turned), 15);
}

}  // namespace
}  // namespace velmarin
