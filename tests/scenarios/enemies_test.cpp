/*
 * Sets the garrisons of the enemy islands against the robot, and the robot's feet and missiles
 * against them. The tests cover whom the soldiers attack and how far they follow, what becomes of
 * the dead, and what must be gone when the robot sails away. Levels and health come from each
 * test's save, so that the robot dies or survives as the test needs. Kills and health are read
 * live from GameDataManager, while soldiers who may be destroyed are held by Ref.
 */
#include <gmock/gmock.h>

#include "actors/fighters/bomb.h"
#include "actors/fighters/bow.h"
#include "actors/fighters/cannon.h"
#include "actors/robot/foot_collider.h"
#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/pools/object_pool_manager.h"
#include "support/armed_scenario.h"

namespace velmarin {
namespace {

using testing::IsEmpty;

constexpr auto kLevelThree = R"({"PlayerData": {"level": 3, "health": 800}})";

int Health() { return GameDataManager::playerData.health; }
int Kills() { return GameDataManager::totalGamePlayData.killEnemyCount; }

TEST(EnemiesTest, TheyLeaveTheLandingAloneAndKillARobotThatStandsInTheirCamp) {
  Scenario game(kLevelThree);
  for (const Vec2Int& island : {Vec2Int(-4, -2), Vec2Int(-2, -1)}) {
    game.Visit(island.x, island.y);
    // Fifteen seconds at the landing without a scratch show that it is out of the soldiers' reach
    // on both islands.
    game.Wait(15);
    EXPECT_EQ(Health(), 800);
  }
  game.WalkTo({0, 0, -8});
  game.WalkTo({0, 0, 6});
  game.Wait(8);
  // Eight seconds in the camp may cost at most 600 of the 800 health.
  EXPECT_GT(Health(), 200) << "there is time to get away";
  game.WaitUntil(
      "the robot's death", [] { return !Game().playerRobot->isAlive; }, 60);
}

// The leaderboard is the one panel that leaves the game running.
TEST(EnemiesTest, TheirKillClosesAnOpenPanel) {
  Scenario game(kLevelThree);
  game.Visit(-2, -1);
  game.Place({0, 6});
  game.TapOn("Right/Rank");
  game.Wait(0.5);
  ASSERT_TRUE(game.Shows("Boards/Next"));
  game.WaitUntil(
      "the robot's death", [] { return !Game().playerRobot->isAlive; }, 60);
  game.Wait(0.5);
  EXPECT_FALSE(game.Shows("Boards/Next"));
}

TEST(EnemiesTest, AFootKillsALivingSoldierOnceAndNeverACannon) {
  Scenario game(R"({"PlayerData": {"level": 20, "health": 2500}})");
  game.Visit(-2, -1);
  game.Place({0, 0});
  // The soldiers move about, so one pass may miss them all. The robot goes to and fro, up to ten
  // times, until a kill is counted.
  for (int pass = 0; pass < 10 && Kills() == 0; ++pass) game.WalkTo({0, 0, pass % 2 == 0 ? 7 : -2});
  game.WaitUntil(
      "the news", [&] { return game.ShowsText("死于践踏"); }, 2);
  // The bodies are destroyed later on, when a plain pointer would dangle; a Ref turns false
  // instead.
  std::vector<Ref<AttackHuman>> bodies;
  for (AttackHuman* fighter : game.All<AttackHuman>()) {
    if (!fighter->isAlive) bodies.emplace_back(fighter);
  }
  ASSERT_FALSE(bodies.empty());
  game.Wait(6);
  EXPECT_TRUE(std::ranges::none_of(bodies, [](const Ref<AttackHuman>& body) { return bool(body); }))
      << "the bodies are cleared away";

  // A body that a blast has thrown keeps its collider.
  const int kills = Kills();
  // The count was taken just before, and these deaths by explosion must not add to it.
  for (AttackHuman* fighter : game.All<AttackHuman>()) {
    if (fighter->humanType != HumanType::Cannon) fighter->Die(HumanDieType::Explosion);
  }
  auto& foot = game.First<FootCollider>();
  // A foot this wide reaches the whole camp, so every body and the cannon are in range and none of
  // them may count as a kill.
  foot.radius = 50;
  foot.CheckDamage();
  EXPECT_EQ(Kills(), kills);
  EXPECT_TRUE(game.First<Cannon>().isAlive);
}

TEST(EnemiesTest, SoldiersLuredRoundTheirPalisadeFindTheWayBackToTheirPosts) {
  Scenario game(R"({"PlayerData": {"level": 50, "health": 5500}})");
  game.Visit(-2, -1);
  game.Place({0, 0});
  game.Wait(3);
  // Out of the gate and round the west side of the camp.
  for (const Vec3& corner : {Vec3(-12, 0, 2), Vec3(-17, 0, 8), Vec3(-17, 0, 14)}) game.WalkTo(corner);
  game.Wait(4);
  // The list is made anew at each call, because soldiers may die between checks. Cannons are left
  // out, as the test is about soldiers finding their way.
  const auto soldiers = [&game] {
    std::vector<const AttackHuman*> living;
    for (const AttackHuman* fighter : game.All<AttackHuman>()) {
      if (fighter->isAlive && fighter->humanType != HumanType::Cannon) living.push_back(fighter);
    }
    return living;
  };
  const auto isAtItsPost = [](const AttackHuman* soldier) {
    // A soldier wanders around his birthplace even when nothing is wrong, so anywhere within that
    // range counts as his post, with half a unit to spare.
    return Distance(soldier->object.Position(), soldier->birthPlace) <= soldier->wanderMaxDistance + 0.5f;
  };
  // Without this check the wait below could succeed at once, with no soldier ever having left.
  ASSERT_FALSE(std::ranges::all_of(soldiers(), isAtItsPost)) << "some have followed the robot";

  // The robot is moved far off at a stroke, so that the soldiers lose it and have to walk home.
  game.Place({0, -26});
  game.WaitUntil(
      "all to be back", [&] { return std::ranges::all_of(soldiers(), isAtItsPost); }, 40);
}

TEST(EnemiesTest, AMissileAtACannonLeavesItsWreck) {
  ArmedScenario game(R"({"PlayerData": {"level": 50, "health": 5500}})");
  game.Visit(-2, -1);
  // The Ref tells whether the cannon's object still exists. Soldiers' bodies are cleared away, but
  // a wreck stays, without its collider.
  const Ref cannon(game.First<Cannon>());
  game.Place(GroundPoint(cannon->object.Position()) + Vec2(0, -3));
  game.Fire(SupplyType::Missile);
  game.WaitUntil(
      "the cannon's end", [&] { return !cannon->isAlive; }, 5);
  game.Wait(3);
  ASSERT_TRUE(cannon);
  EXPECT_TRUE(cannon->dieEffect->IsActive());
  EXPECT_FALSE(cannon->object.Get<Collider>());
}

TEST(EnemiesTest, LeavingWithShotsInTheAirLeavesNothingBehind) {
  Scenario game(R"({"PlayerData": {"level": 50, "health": 5500}})");
  game.Visit(-2, -1);
  game.Place({0, 6});
  // Both kinds of shot have to be in flight when the robot leaves, or the departure would not be
  // put to the test.
  game.WaitUntil(
      "an arrow and a ball in the air",
      [&] { return !game.All<Bomb>().empty() && std::ranges::any_of(game.All<Arrow>(), &Arrow::readyToFly); },
      60);
  const int health = Health();
  game.Visit(2, -2);
  game.Wait(6);
  // A shot that still landed after the departure would show here as lost health.
  EXPECT_EQ(Health(), health);
  EXPECT_THAT(game.All<Arrow>(), IsEmpty());
  // The pools of arrows and balls belong to the garrison's island and must be dropped with it.
  for (const auto& [pool, load] : ObjectPoolManager::pathPrefabs)
    EXPECT_FALSE(pool.starts_with("Projectiles/"));

  // Straight from one garrison to the next, whose shooters need the same pools.
  game.Visit(-2, -1);
  game.Visit(-4, -2);
  game.Place({0, 6});
  // Shots of both kinds show that the pools given up by one garrison were made again for the next.
  game.WaitUntil("a ball", [&] { return !game.All<Bomb>().empty(); });
  game.WaitUntil("an arrow", [&] { return !game.All<Arrow>().empty(); });
  EXPECT_THAT(game.LoggedErrors(), IsEmpty());
}

}  // namespace
}  // namespace velmarin
