/*
 * Measures what attacks cost their victims and where shots go, by spawning units high over the
 * island and calling their attack methods directly. Spawning gives each unit the same round health
 * and damage, so a loss can be read straight from what is left. Each test spawns its attackers,
 * lets two frames pass, and only then gives the first order; waits on the scenario's clock carry
 * arrows and cannon balls through their flight.
 */
#include <gmock/gmock.h>

#include "actors/fighters/bomb.h"
#include "actors/fighters/bow.h"
#include "actors/fighters/cannon.h"
#include "actors/fighters/melee_human.h"
#include "actors/fighters/ranged_human.h"
#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/layers.h"
#include "engine/assets/assets.h"
#include "support/scenario.h"

namespace velmarin {
namespace {

// High above the home island, where nothing is in the way.
constexpr Vec3 kSky{10, 100, 10};

class FightersTest : public testing::Test {
 protected:
  template <class Kind = AttackHuman>
  static Kind& Spawn(std::string_view key, Vec3 place = kSky) {
    auto& fighter = Assets::Spawn(key, nullptr, place)->Require<Kind>();
    // With damage at 100, a loss reads as a percentage: 125 is a quarter above the base.
    fighter.health = 1000;
    fighter.damage = 100;
    return fighter;
  }

  Scenario game;
};

TEST_F(FightersTest, EachKindHitsItsPreyHarderEveryTime) {
  struct Case {
    const char* victim;
    int bySword, bySpear, byArrow;
  };
  auto& swordsman = Spawn<Swordsman>("Swordsman");
  auto& guard = Spawn<Guard>("Guard");
  auto& archer = Spawn<Archer>("Archer");
  game.Frames(2);
  for (const Case& each :
       {Case{"Archer", 125, 100, 150}, {"Bomberman", 100, 125, 150}, {"Guard", 100, 100, 100}}) {
    SCOPED_TRACE(each.victim);
    AttackHuman& victim = Spawn(each.victim);
    // Puts health back to 1000 as it reads it, so one blow does not count in the next: a hit of
    // 125 leaves 875, and 1000 - 875 gives 125.
    const auto loss = [&victim] { return 1000 - std::exchange(victim.health, 1000); };
    swordsman.DoGuardDamage(victim.object);
    EXPECT_EQ(loss(), each.bySword);
    guard.DoGuardDamage(victim.object);
    EXPECT_EQ(loss(), each.bySpear);
    archer.DoDamage(victim.object, kSky);
    EXPECT_EQ(loss(), each.byArrow);
  }

  Game().CurIslandTile().level = 3;
  const int health = GameDataManager::playerData.health;
  EXPECT_TRUE(guard.DoAttack(Game().playerRobot->object));
  // Damage 100 on an island of level 3 costs the player 103.
  EXPECT_EQ(GameDataManager::playerData.health, health - 103);
  EXPECT_FALSE(guard.DoAttack(game.NearestTree()));
}

TEST_F(FightersTest, ABombHurtsEveryoneWithinItsRadius) {
  auto& thrower = Spawn<Bomberman>("Bomberman", kSky + kForward * 8.0f);
  thrower.damageLayer = {layers::kHuman};
  // They stand 0, 1 and 3 units from the burst: the first two lose the full 100, with no falloff,
  // and the third loses nothing.
  const AttackHuman* victims[] = {&Spawn("Guard"), &Spawn("Archer", kSky + kRight),
                                  &Spawn("Guard", kSky + kRight * 3.0f)};
  game.Frames(2);
  thrower.DoDamage(nullptr, kSky);
  EXPECT_EQ(victims[0]->health, 900);
  EXPECT_EQ(victims[1]->health, 900);
  EXPECT_EQ(victims[2]->health, 1000);
}

TEST_F(FightersTest, ABowKeepsItsShotsInRangeAndSurvivesADistanceOfZero) {
  auto& archer = Spawn<Archer>("Archer");
  game.Frames(2);
  Bow& bow = *archer.bow;
  bow.SpreadFactor = 0;
  bow.MinimalShootRange = 4;
  bow.MaximalShootRange = 10;
  const Vec3 origin = bow.object.Position();
  // Short shots are stretched to 4 and long ones cut to 10, while 7 stays. A distance of 0 has no
  // direction to stretch along, so the target must remain at the bow.
  for (const auto& [distance, reached] : {std::pair{1.0f, 4}, {20.0f, 10}, {7.0f, 7}, {0.0f, 0}}) {
    bow.ShootArrow(origin + kRight * distance);
    Arrow& arrow = game.First<Arrow>();
    EXPECT_NEAR(Distance(arrow.target, origin), reached, 0.001f);
    game.Frames(3);
    EXPECT_LT(Distance(arrow.object.Position(), origin), 3);
    // Lets this arrow's life run out, so that First() finds the next shot and not this one.
    game.Wait(bow.ArrowLifeTime);
  }
}

TEST_F(FightersTest, ABowShootsAtItsTargetWhereverItIsAndWithoutOneDoesNothing) {
  auto& archer = Spawn<Archer>("Archer");
  game.Frames(2);
  Bow& bow = *archer.bow;
  bow.SpreadFactor = 0;
  bow.TryToShoot();
  EXPECT_TRUE(game.All<Arrow>().empty());

  const Vec3 origin = bow.object.Position();
  bow.Target = Object::Create("Butt");
  for (const Vec3& place : {origin + kRight * 6.0f, origin + Vec3(-3, -2, 5)}) {
    bow.Target->SetPosition(place);
    bow.TryToShoot();
    ASSERT_EQ(game.All<Arrow>().size(), 1u);
    EXPECT_LT(Distance(game.First<Arrow>().target, place), 0.001f);
    game.Wait(bow.ArrowLifeTime);
  }
}

TEST_F(FightersTest, AnArrowArcsSticksAndFallsAwayWithTheDead) {
  auto& archer = Spawn<Archer>("Archer");
  AttackHuman& victim = Spawn("Guard", kSky + kForward * 8.0f);
  game.Frames(2);
  archer.bow->SpreadFactor = 0;
  archer.bow->overrideArrowSO = {.CollisionLayerMask = {layers::kHuman}};
  archer.bow->ShootArrow(victim.object.Position() + kUp);
  Arrow& arrow = game.First<Arrow>();
  game.Wait(0.2);
  // The aim is 1 above the victim's position, so a height of more than 2 shows an arc and not a
  // straight line.
  EXPECT_GT(arrow.object.Position().y, kSky.y + 2);
  game.Wait(1);
  EXPECT_EQ(victim.health, 900);
  EXPECT_EQ(arrow.object.Parent(), &victim.object);
  // One arrow has left 900, so this takes exactly the rest and kills.
  victim.BeFired(900);
  EXPECT_FALSE(arrow.object.IsActive());
}

TEST_F(FightersTest, ACannonReachesUpButNotFarDownAndLeavesAWreck) {
  auto& cannon = Spawn<Cannon>("Cannon");
  Object& target = Spawn("Guard").object;
  game.Frames(2);
  for (const auto& [height, isAttackable] : {std::pair{7.0f, true}, {-5.0f, true}, {-6.0f, false}}) {
    target.SetPosition(kSky + Vec3(5, height, 0));
    EXPECT_EQ(cannon.CheckTargetIsAttackable(target, target.Get<Collider>()), isAttackable) << height;
  }

  // A ball that meets nothing bursts after a second.
  cannon.AttackTarget(kSky + kForward * 500.0f);
  const Bomb& ball = game.First<Bomb>();
  game.Wait(1.1);
  EXPECT_FALSE(ball.object.IsActive());
  EXPECT_NEAR(Distance(ball.object.Position(), cannon.bombBirthPoint->Position()), cannon.bombMoveSpeed, 1);

  // A Ref turns false once its object is gone, so the check ten seconds on proves that the wreck
  // outlasts the death.
  const Ref wreck(cannon);
  cannon.Die(HumanDieType::Explosion);
  game.Wait(10);
  ASSERT_TRUE(wreck);
  EXPECT_TRUE(wreck->dieEffect->IsActive());
}

}  // namespace
}  // namespace velmarin
