// Crates, the skill button, and what each weapon does.
#include <gmock/gmock.h>

#include "actors/fighters/attack_human.h"
#include "actors/robot/creature_controller.h"
#include "actors/weapons/bullet.h"
#include "actors/weapons/exploding_projectile.h"
#include "actors/weapons/flamethrower.h"
#include "actors/weapons/laser_beam.h"
#include "actors/weapons/missile.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/pools/object_pool_manager.h"
#include "core/tag_manager.h"
#include "engine/camera/impulse_source.h"
#include "engine/ui/image.h"
#include "support/armed_scenario.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using testing::IsEmpty;

class WeaponTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(game.LoggedErrors(), IsEmpty()); }

  Vec3 Ahead(float distance) const { return game.RobotPosition() + Flat(robot.head->Forward()) * distance; }

  // Moves a tree in front of the robot, and makes it too tough to fall.
  Object& PlantAhead(float distance) {
    Object& tree = game.NearestTree();
    tree.SetPosition(Ahead(distance));
    Game().itemHealthDic.erase(tree);
    Game().SetItemOrigHealth(tree, kTough, kTough);
    return tree;
  }

  // One that stands still.
  static Human& Stand(const char* key, Vec3 position, bool isEnemy = false) {
    auto& human = Assets::Spawn(key, Game().curIsland->object, position)->Require<Human>();
    human.isEnemy = isEnemy;
    human.SetEnabled(false);
    return human;
  }

  int FirstDamageTo(Object& tree) {
    game.WaitUntil(
        "a hit", [&tree] { return Game().CheckItemHealth(tree) < kTough; }, 4);
    return kTough - Game().CheckItemHealth(tree);
  }

  static constexpr int kTough = 100000;
  ArmedScenario game;
  Robot& robot = ArmedScenario::Player();
};

TEST_F(WeaponTest, ACrateFallsAfterAFellingAndWaitsUntilItIsTaken) {
  game.Wait(31);
  while (!Game().supplyObj) game.Fell(game.NearestTree());
  const Ref<Object> crate = Game().supplyObj;
  game.Wait(4.5);
  game.Ram(*crate);
  EXPECT_TRUE(GameTools::IsPause());
  game.TapWhenReady("closeBtn");
  EXPECT_FALSE(GameTools::IsPause());
  EXPECT_FALSE(robot.IsGetWeapon());

  game.Ram(*crate);
  game.TapWhenReady("ConfirmButton");
  game.Wait(200);
  EXPECT_FALSE(crate);
  EXPECT_GE(robot.weaponTimeTemp, 15) << "it keeps its time until it is started";
  EXPECT_TRUE(game.CanPress("Skill"));
  Game().CheckAndSetSupply();
  EXPECT_FALSE(Game().supplyObj) << "none falls while a weapon is held";
}

TEST_F(WeaponTest, TheLevelUpCrateLandsOnTheRobotAndLeavesItsWeaponAlone) {
  game.Take(SupplyType::Missile);
  game.Find(TagManager::Supply).front()->Destroy();
  Game().SetLevelUpPointSupply();
  game.WaitUntil(
      "the pick-up", [this] { return game.ShowsText("获得升级点"); }, 4);
  game.Wait(1.1);
  EXPECT_THAT(game.All<Supply>(), IsEmpty());
  EXPECT_EQ(robot.weaponName, "Missile");
}

TEST_F(WeaponTest, TimedWeaponsLastTheirTimeOrLongerAfterAVideoAndLeaveNothingBehind) {
  const struct {
    SupplyType type;
    bool hasWatched;
    float seconds;
  } cases[] = {{SupplyType::Bullet, true, 30},        {SupplyType::Bullet, false, 15},
               {SupplyType::Flamethrower, true, 120}, {SupplyType::Flamethrower, false, 15},
               {SupplyType::Speed, true, 120},        {SupplyType::Speed, false, 20}};
  Game().setSupplyInvertal = 100000;
  robot.head->SetForward(kUp);
  const int parts = robot.head->ChildCount();
  for (const auto [type, hasWatched, seconds] : cases) {
    SCOPED_TRACE(fmt::format("{} for {} s", NameOf(type), seconds));
    game.DropCrate(type);
    hasWatched ? game.WatchVideo("AdsButton") : game.TapWhenReady("ConfirmButton");
    game.TapWhenReady("Skill");
    game.Wait(seconds / 2);
    EXPECT_FALSE(game.CanPress("Skill"));
    EXPECT_NEAR(Ui().skillFiled->fillAmount, 0.5, 0.02);
    EXPECT_EQ(robot.head->ChildCount(), parts + 1);
    EXPECT_EQ(robot.creatureController->isSprint, type == SupplyType::Speed);
    game.Wait(seconds / 2 + 0.1);
    EXPECT_FALSE(robot.IsGetWeapon() || robot.creatureController->isSprint || game.Shows("Skill"));
    game.Wait(3);
    EXPECT_EQ(robot.head->ChildCount(), parts);
  }
  for (const char* key : {"Bullet", "Flamethrower", "SpeedEffect", "WeaponSupplyPanel"}) {
    EXPECT_EQ(Assets::OpenLoads()[key], 0) << key;
  }
  EXPECT_FALSE(ObjectPoolManager::pathPrefabs.contains("Bullet2"));
}

TEST_F(WeaponTest, TheSameKindRefillsARunningWeaponAndAnotherKindReplacesIt) {
  game.Fire(SupplyType::Bullet);
  game.Wait(10);
  game.Take(SupplyType::Bullet);
  EXPECT_GT(robot.weaponTimeTemp, 14.5f);
  EXPECT_EQ(game.All<Bullet>().size(), 1u);

  game.Take(SupplyType::Flamethrower);
  game.Wait(1);
  EXPECT_THAT(game.All<Bullet>(), IsEmpty());
  EXPECT_THAT(game.All<Flamethrower>(), IsEmpty());
  EXPECT_EQ(robot.weaponTimeTemp, 15);
  EXPECT_TRUE(game.CanPress("Skill"));
}

TEST_F(WeaponTest, AWeaponThatEndsBeforeItsTemplateArrivesIsDiscarded) {
  game.Take(SupplyType::Bullet);
  const int parts = robot.head->ChildCount();
  robot.StartWeapon();
  robot.AddHp(-kTough, true, false);
  game.Wait(3.5);
  EXPECT_THAT(game.All<Bullet>(), IsEmpty());
  EXPECT_FALSE(robot.IsGetWeapon());
  game.TapWhenReady("BackButton");
  game.Wait(5);
  EXPECT_EQ(robot.head->ChildCount(), parts);
}

TEST_F(WeaponTest, TheGunHurtsTreesByTheAttackOfTheMoment) {
  Object& tree = PlantAhead(7);
  game.Fire(SupplyType::Bullet);
  GameDataManager::playerData.level = 1;
  EXPECT_EQ(FirstDamageTo(tree), 200);

  game.Visit(2, -2);
  game.Wait(0.5);
  EXPECT_THAT(game.All<ExplodingProjectile>(), Not(IsEmpty())) << "it fires on, on the next island";
}

TEST_F(WeaponTest, TheFlameBurnsWhatIsInItAndNeverRams) {
  Object& tree = PlantAhead(8);
  const Ref soldier(Stand("Archer", Ahead(5)));
  const Ref bystander(Stand("Archer", Ahead(-4)));
  game.Fire(SupplyType::Flamethrower);
  game.Wait(0.8);
  EXPECT_EQ(Game().CheckItemHealth(tree), kTough);
  EXPECT_EQ(FirstDamageTo(tree), 16);
  game.WaitUntil(
      "the soldier's death", [soldier] { return !soldier->isAlive; }, 5);
  EXPECT_TRUE(bystander->isAlive);

  // As when the map is opened and closed.
  Game().islandRoot->Hide();
  game.Frames(2);
  Game().islandRoot->Show();
  const int before = Game().CheckItemHealth(tree);
  game.Wait(1.5);
  EXPECT_LT(Game().CheckItemHealth(tree), before);
}

TEST_F(WeaponTest, TwoMissilesKillFriendAndFoeOnceAndSpareTimberjacks) {
  Object& tree = PlantAhead(5);
  const Ref timberjack(Stand("Timberjack", Ahead(-3)));
  const Ref distant(Stand("Guard", Ahead(-8), true));
  Stand("Archer", Ahead(3));
  Stand("Cannon", Ahead(-5), true);
  // The controller's jolt, made stronger than the blast's own rumble, so that the two can be told apart.
  Game().impulseSource->strength = 5;
  game.Fire(SupplyType::Missile);
  game.TapOn("Skill");
  EXPECT_FALSE(game.Shows("Skill"));
  EXPECT_EQ(FirstDamageTo(tree), 500);
  float shake = 0;
  for (int frame = 0; frame < 60; ++frame) {
    game.Frames(1);
    shake = std::max(shake, Length(ImpulseSource::CurrentShake()));
  }
  EXPECT_GT(shake, 1) << "a blast jolts the camera";
  EXPECT_EQ(Game().CheckItemHealth(tree), kTough - 1000);
  EXPECT_EQ(GameDataManager::dailyData.killEnemyCount, 1);
  EXPECT_EQ(GameDataManager::dailyData.killPlayArmyCount, 1);
  EXPECT_TRUE(timberjack->isAlive && distant->isAlive);
  game.Wait(5);
  EXPECT_EQ(Assets::OpenLoads()["Missile"] + Assets::OpenLoads()["MissileExplosion"], 0);
}

TEST_F(WeaponTest, AVideoGivesTenMissilesAndThoseInTheAirGoWithTheirIsland) {
  game.DropCrate(SupplyType::Missile);
  game.WatchVideo("AdsButton");
  int launches = 0;
  for (; launches < 20 && game.CanPress("Skill"); ++launches) game.TapOn("Skill");
  EXPECT_EQ(launches, 10);
  EXPECT_EQ(game.All<Missile>().size(), 10u);
  game.Visit(2, -2);
  EXPECT_EQ(Assets::OpenLoads()["Missile"], 0);
}

TEST_F(WeaponTest, TheLaserTurretFindsATreeAndBurnsItDown) {
  game.Visit(5, 0);
  auto& beam = game.First<LaserBeam>();
  game.WaitUntil(
      "a tree in the beam", [&beam] { return beam.IsOnTree(); }, 20);
  const Ref<Object> tree = beam.hitObj;
  game.WaitUntil(
      "its fall", [tree] { return !tree; }, 20);

  game.WaitUntil(
      "the next tree", [&beam] { return beam.IsOnTree(); }, 20);
  const Ref<Object> spared = beam.hitObj;
  beam.DisablePrepare();
  game.Wait(20);
  EXPECT_TRUE(spared);
}

}  // namespace
}  // namespace velmarin
