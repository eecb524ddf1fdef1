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
#include "core/layers.h"
#include "core/pools/object_pool_manager.h"
#include "core/tag_manager.h"
#include "engine/camera/impulse_source.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "support/armed_scenario.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using testing::IsEmpty;

class WeaponTest : public testing::Test {
 protected:
  // A test also fails here if the game has logged an error by its end, whatever its own checks
  // found.
  void TearDown() override { EXPECT_THAT(game.LoggedErrors(), IsEmpty()); }

  // A negative distance gives a place behind the robot, as the missile test uses for its Guard at
  // -8.
  Vec3 Ahead(float distance) const { return game.RobotPosition() + Flat(robot.head->Forward()) * distance; }

  // Moves a tree in front of the robot, and makes it too tough to fall.
  Object& PlantAhead(float distance) {
    Object& tree = game.NearestTree();
    tree.SetPosition(Ahead(distance));
    // A test may plant the same tree twice and expect full health both times, so the old entry
    // goes before the new one is set.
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

  // The game's gun, aimed along `forward`, which fires only when told to and never strays. Its shots are like
  // the game's, with a trail, and `tune` changes them.
  static Bullet& StillGun(Vec3 position, Vec3 forward, std::function<void(ExplodingProjectile&)> tune) {
    auto& gun = Assets::Spawn("Bullet", Game().curIsland->object, position)->Require<Bullet>();
    gun.object.SetForward(forward);
    gun.rotateRandom = 0;
    gun.bomb.rapidFire = false;
    // The builder is kept in the template and runs whenever a shot is made, so whatever `tune`
    // captures by reference has to outlive the gun. `tune` runs last and can therefore override
    // the settings made before it.
    gun.bomb.bombPrefab = {"TunedShot", [tune = std::move(tune)](Object& shot) {
                             shot.SetLayer(layers::kIgnoreAll);
                             shot.Add<Body>().useGravity = false;
                             shot.Add<SphereCollider>(0.2f);
                             shot.Add<ParticleSystem>();
                             auto& flight = shot.Add<ExplodingProjectile>();
                             flight.hitLayer = {layers::kDefault, layers::kOther, layers::kItem};
                             // The homing test follows this child: a hit hides it, and reuse of
                             // the shot has to show it again.
                             flight.particleKillGroup = shot.AddChild("Trail");
                             tune(flight);
                           }};
    return gun;
  }

  // The shots in flight.
  std::vector<ExplodingProjectile*> Shots() const { return game.All<ExplodingProjectile>(); }

  // Returns all the health lost by the time the wait ends. That is the first hit alone only if the
  // tree still had kTough at the call, so plant it shortly before and ask once.
  int FirstDamageTo(Object& tree) {
    game.WaitUntil(
        "a hit", [&tree] { return Game().CheckItemHealth(tree) < kTough; }, 4);
    return kTough - Game().CheckItemHealth(tree);
  }

  // Far more than the weapons here take off, so the tree outlives its test. The same number, taken
  // from the robot's health, serves as a deadly blow.
  static constexpr int kTough = 100000;
  // Members are initialised in the order they are declared, so the scenario has to stay above the
  // robot that is asked of it.
  ArmedScenario game;
  Robot& robot = ArmedScenario::Player();
};

TEST_F(WeaponTest, ACrateFallsAfterAFellingAndWaitsUntilItIsTaken) {
  game.Wait(31);
  while (!Game().supplyObj) game.Fell(game.NearestTree());
  // The Ref turns false once its object is destroyed, which is how the crate's end is seen below.
  const Ref<Object> crate = Game().supplyObj;
  game.Wait(4.5);
  // The first ram only opens the panel and pauses the game. Closing it gives no weapon and leaves
  // the crate where it can be rammed again.
  game.Ram(*crate);
  EXPECT_TRUE(GameTools::IsPause());
  game.TapWhenReady("closeBtn");
  EXPECT_FALSE(GameTools::IsPause());
  EXPECT_FALSE(robot.IsGetWeapon());

  game.Ram(*crate);
  game.TapWhenReady("ConfirmButton");
  // Two hundred seconds outlast even the 120 that a weapon can run, so a countdown that began with
  // the taking would be over by now.
  game.Wait(200);
  EXPECT_FALSE(crate);
  EXPECT_GE(robot.weaponTimeTemp, 15) << "it keeps its time until it is started";
  EXPECT_TRUE(game.CanPress("Skill"));
  Game().CheckAndSetSupply();
  EXPECT_FALSE(Game().supplyObj) << "none falls while a weapon is held";
}

TEST_F(WeaponTest, TheLevelUpCrateLandsOnTheRobotAndLeavesItsWeaponAlone) {
  game.Take(SupplyType::Missile);
  // With this supply gone, the empty list at the end speaks for the level-up crate alone.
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
  // The six runs add up to more than five minutes. With an interval this long, no further crate
  // should fall into them.
  Game().setSupplyInvertal = 100000;
  // The running weapon hangs from the head, so looking up keeps gun and flame off the trees.
  robot.head->SetForward(kUp);
  // The baseline for what a weapon leaves on the head: one child more while it runs, none after.
  const int parts = robot.head->ChildCount();
  for (const auto [type, hasWatched, seconds] : cases) {
    SCOPED_TRACE(fmt::format("{} for {} s", NameOf(type), seconds));
    game.DropCrate(type);
    hasWatched ? game.WatchVideo("AdsButton") : game.TapWhenReady("ConfirmButton");
    game.TapWhenReady("Skill");
    // Half of the time has to leave the button half filled. The tolerance of 0.02 is 0.6 s for the
    // 30 s gun and 2.4 s for a weapon of 120 s, so a wrong duration from the table shows up here.
    game.Wait(seconds / 2);
    EXPECT_FALSE(game.CanPress("Skill"));
    EXPECT_NEAR(Ui().skillFiled->fillAmount, 0.5, 0.02);
    EXPECT_EQ(robot.head->ChildCount(), parts + 1);
    EXPECT_EQ(robot.creatureController->isSprint, type == SupplyType::Speed);
    // Just past the full time, so a weapon that runs longer than its row says is caught.
    game.Wait(seconds / 2 + 0.1);
    EXPECT_FALSE(robot.IsGetWeapon() || robot.creatureController->isSprint || game.Shows("Skill"));
    // The part on the head may outlast the weapon for a moment, so it is counted only after three
    // more seconds.
    game.Wait(3);
    EXPECT_EQ(robot.head->ChildCount(), parts);
  }
  // Loads still open after all six runs would mean that some run did not give its asset back.
  for (const char* key : {"Bullet", "Flamethrower", "SpeedEffect", "WeaponSupplyPanel"}) {
    EXPECT_EQ(Assets::OpenLoads()[key], 0) << key;
  }
  EXPECT_FALSE(ObjectPoolManager::pathPrefabs.contains("Bullet2"));
}

TEST_F(WeaponTest, TheSameKindRefillsARunningWeaponAndAnotherKindReplacesIt) {
  game.Fire(SupplyType::Bullet);
  // About 5 of the 15 seconds are left now, so more than 14.5 can only come from the refill. The
  // check is not for exactly 15 because the gun keeps running, and a single Bullet shows that no
  // second gun was added.
  game.Wait(10);
  game.Take(SupplyType::Bullet);
  EXPECT_GT(robot.weaponTimeTemp, 14.5f);
  EXPECT_EQ(game.All<Bullet>().size(), 1u);

  // The other kind ends the gun but waits for the button itself. That is why its time is still
  // exactly 15 after a whole second.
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
  // No frame passes between the start and this blow, so the robot dies while the gun's template is
  // still on its way. The template then arrives for a weapon that is over, and must not put a gun
  // on the head.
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
  // The level changes only after the gun has started. Shots in the tests that leave the level
  // alone take 100, so 200 here shows that the attack is not fixed at the start.
  GameDataManager::playerData.level = 1;
  EXPECT_EQ(FirstDamageTo(tree), 200);

  game.Visit(2, -2);
  game.Wait(0.5);
  EXPECT_THAT(game.All<ExplodingProjectile>(), Not(IsEmpty())) << "it fires on, on the next island";
}

TEST_F(WeaponTest, AWobblingGunTurnsByTheNextStepOfItsPatternAfterEachShot) {
  using Steps = std::array<Vec3, 6>;
  // On every axis the steps of a pattern add up to zero, so the gun does not drift. "A lot" swings
  // to 25, -25 and back to 0 about y, then does the same about x.
  const struct {
    const char* name;
    bool isMinor;
    bool isMajor;
    Steps steps;
  } cases[] = {
      {"steady", false, false, {}},
      {"a little", true, false,
       Steps{{{0, 1, 0}, {1, 1, 0}, {1, -3, 0}, {-2, 1, 0}, {1, 1, 1}, {-1, -1, -1}}}},
      {"a lot", false, true,
       Steps{{{0, 25, 0}, {0, -50, 0}, {0, 25, 0}, {25, 0, 0}, {-50, 0, 0}, {25, 0, 0}}}},
  };
  for (const auto& [name, isMinor, isMajor, steps] : cases) {
    SCOPED_TRACE(name);
    Bullet& gun = StillGun(Ahead(2) + kUp * 3.0f, kUp, [](ExplodingProjectile&) {});
    gun.MinorRotate = isMinor;
    gun.MajorRotate = isMajor;
    game.Frames(1);
    // Round the pattern once and start it again.
    for (std::size_t shot = 0; shot < steps.size() + 2; ++shot) {
      // The turn is measured from the rotation just before the shot, so an error in one step is
      // not carried into the next.
      const Quat before = gun.object.LocalRotation();
      gun.Fire();
      // Multiplying on the right turns the gun about its own axes. With six steps there are eight
      // shots, and shots 6 and 7 have to repeat steps 0 and 1.
      EXPECT_LT(Angle(gun.object.LocalRotation(), before * Euler(steps[shot % steps.size()])), 0.01f)
          << "after shot " << shot;
    }
    // Every case needs a fresh gun, since the pattern has to begin at its first step.
    gun.object.Destroy();
    game.Frames(1);
  }
}

TEST_F(WeaponTest, ATimedShotFliesOnPastWhatItHitsAndBurstsWhenItsTimeIsUp) {
  constexpr float kFuse = 0.5f;
  const Template burst{"Burst", [](Object&) {}};
  for (const bool isTimed : {false, true}) {
    SCOPED_TRACE(isTimed ? "timed" : "plain");
    Object& tree = PlantAhead(7);
    Bullet& gun = StillGun(Ahead(3) + kUp, Flat(robot.head->Forward()), [&](ExplodingProjectile& shot) {
      shot.explodeOnTimer = isTimed;
      shot.explosionTimer = kFuse;
      shot.explosionPrefab = burst;
    });
    game.Frames(1);
    gun.Fire();
    ASSERT_EQ(Shots().size(), 1u);
    // A spent shot is switched off and kept by the pool, not destroyed, so this reference can
    // still be read after the hit.
    ExplodingProjectile& shot = *Shots().front();
    EXPECT_EQ(FirstDamageTo(tree), 100);
    EXPECT_EQ(shot.object.IsActive(), isTimed) << "only a timed shot flies on";

    // The plain shot is already inactive and passes at once. The timed one has until its fuse of
    // 0.5 runs out, and must not hurt the tree a second time on the way.
    game.WaitUntil(
        "the shot's end", [&shot] { return !shot.object.IsActive(); }, 1);
    EXPECT_EQ(Game().CheckItemHealth(tree), kTough - 100) << "it struck once";
    Object* const spent = Game().islandObjectPoolRoot->Find("Burst");
    EXPECT_EQ(spent != nullptr, isTimed);
    if (spent) {
      // Measured from the gun, the burst has to lie farther off than the tree, which shows that
      // the shot went on through it.
      EXPECT_GT(Distance(spent->Position(), gun.object.Position()),
                Distance(tree.Position(), gun.object.Position()))
          << "it burst beyond the tree";
      spent->Destroy();
    }
    gun.object.Destroy();
    game.Frames(1);
  }
}

TEST_F(WeaponTest, AHomingShotCurvesOntoItsTargetAndLingersWhereItHits) {
  constexpr float kThrust = 40;
  constexpr float kGrowth = 0.02f;
  Object& tree = PlantAhead(7);
  // The shot finds its target by this tag. The mark is raised by one so that it is level with the
  // gun.
  Object& mark = Game().curIsland->object.AddChild("Mark");
  mark.tag = "Target";
  mark.SetPosition(tree.Position() + kUp);
  // Wide of the tree, and slow.
  const Vec3 aim = AngleAxis(35, kUp) * Flat(robot.head->Forward());
  const auto gunThatHomes = [&](bool isHoming) -> Bullet& {
    Bullet& gun = StillGun(Ahead(3) + kUp, aim, [isHoming](ExplodingProjectile& shot) {
      shot.Missile = isHoming;
      shot.projectileSpeedMultiplier = kGrowth;
    });
    // Equal bounds leave no spread in the launch. A force of 8 / kStep acting for one physics step
    // gives a body of mass one a speed of 8.
    gun.bomb.min = gun.bomb.max = 8 / Physics::kStep;
    game.Frames(1);
    return gun;
  };

  Bullet& plain = gunThatHomes(false);
  plain.Fire();
  game.Wait(1.5);
  EXPECT_EQ(Game().CheckItemHealth(tree), kTough) << "aimed wide, a plain shot misses";
  plain.object.Destroy();
  game.Frames(1);

  Bullet& homing = gunThatHomes(true);
  homing.Fire();
  ExplodingProjectile& shot = *Shots().front();
  // Each shot from the pool starts without thrust.
  EXPECT_EQ(shot.projectileSpeed, 0);
  shot.projectileSpeed = kThrust;
  game.Frames(2);
  EXPECT_EQ(shot.missileTarget.Get(), &mark);
  // Thrust grows by the factor 1.02 twice in two frames: 40, then 40.8, then 41.616.
  EXPECT_NEAR(shot.projectileSpeed, kThrust * (1 + kGrowth) * (1 + kGrowth), 0.01f);
  EXPECT_EQ(FirstDamageTo(tree), 100);

  game.Frames(1);
  EXPECT_TRUE(shot.object.IsActive()) << "it stays where it hit";
  EXPECT_EQ(shot.object.Require<Body>().velocity, kZero);
  // With its collider off, the shot at rest can't strike again while it lingers.
  EXPECT_FALSE(shot.object.Require<Collider>().IsEnabled());
  EXPECT_FALSE(shot.particleKillGroup->IsShown());
  // The two waits close in on a stay of about five seconds: still there after 4.8, gone after 5.2.
  game.Wait(4.8);
  EXPECT_TRUE(shot.object.IsActive());
  game.Wait(0.4);
  EXPECT_FALSE(shot.object.IsActive());

  // The pool made three in advance, so the third shot is the spent one again.
  for (int i = 0; i < 3; ++i) homing.Fire();
  EXPECT_TRUE(shot.object.IsActive());
  // Reuse has to undo what the hit switched off. Otherwise the old shot would fly without a trail
  // and pass through everything.
  for (ExplodingProjectile* next : Shots()) {
    EXPECT_TRUE(next->particleKillGroup->IsShown());
    EXPECT_TRUE(next->object.Require<Collider>().IsEnabled());
  }
}

TEST_F(WeaponTest, TheFlameBurnsWhatIsInItAndNeverRams) {
  Object& tree = PlantAhead(8);
  const Ref soldier(Stand("Archer", Ahead(5)));
  const Ref bystander(Stand("Archer", Ahead(-4)));
  game.Fire(SupplyType::Flamethrower);
  // The flame needs a moment before it hurts, so the tree is still whole here, and the first loss
  // afterwards is one portion of 16.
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
  // Read after the island is shown again, so only a flame that went on burning can bring the
  // health below it.
  const int before = Game().CheckItemHealth(tree);
  game.Wait(1.5);
  EXPECT_LT(Game().CheckItemHealth(tree), before);
}

TEST_F(WeaponTest, TwoMissilesKillFriendAndFoeOnceAndSpareTimberjacks) {
  Object& tree = PlantAhead(5);
  // The timberjack stands nearer than the Cannon that dies at -5, so it is spared for what it is
  // and not for its distance. The Guard at -8 is an enemy like the Cannon and lives because it is
  // out of reach.
  const Ref timberjack(Stand("Timberjack", Ahead(-3)));
  const Ref distant(Stand("Guard", Ahead(-8), true));
  Stand("Archer", Ahead(3));
  Stand("Cannon", Ahead(-5), true);
  // The controller's jolt, made stronger than the blast's own rumble, so that the two can be told apart.
  Game().impulseSource->strength = 5;
  game.Fire(SupplyType::Missile);
  // Fire has launched the first of two missiles and this tap launches the second, after which the
  // button is gone.
  game.TapOn("Skill");
  EXPECT_FALSE(game.Shows("Skill"));
  EXPECT_EQ(FirstDamageTo(tree), 500);
  // The peak over sixty frames is kept, because a jolt fades and a single reading could miss it.
  float shake = 0;
  for (int frame = 0; frame < 60; ++frame) {
    game.Frames(1);
    shake = std::max(shake, Length(ImpulseSource::CurrentShake()));
  }
  EXPECT_GT(shake, 1) << "a blast jolts the camera";
  EXPECT_EQ(Game().CheckItemHealth(tree), kTough - 1000);
  // Both blasts reach the same victims, yet each death is counted once: the Cannon as an enemy,
  // the Archer as one of the player's own.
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
  // The limit of 20 ends the loop even if the button never goes away, and the count below then
  // fails.
  for (; launches < 20 && game.CanPress("Skill"); ++launches) game.TapOn("Skill");
  EXPECT_EQ(launches, 10);
  EXPECT_EQ(game.All<Missile>().size(), 10u);
  game.Visit(2, -2);
  // Missiles that go with their island have to release their loads too, though they never hit
  // anything.
  EXPECT_EQ(Assets::OpenLoads()["Missile"], 0);
}

TEST_F(WeaponTest, TheLaserTurretFindsATreeAndBurnsItDown) {
  game.Visit(5, 0);
  auto& beam = game.First<LaserBeam>();
  game.WaitUntil(
      "a tree in the beam", [&beam] { return beam.IsOnTree(); }, 20);
  // A copy of the Ref stays with this tree when the beam moves on to another, so its fall can be
  // awaited.
  const Ref<Object> tree = beam.hitObj;
  game.WaitUntil(
      "its fall", [tree] { return !tree; }, 20);

  game.WaitUntil(
      "the next tree", [&beam] { return beam.IsOnTree(); }, 20);
  const Ref<Object> spared = beam.hitObj;
  beam.DisablePrepare();
  // As long as the limit allowed for the first tree's fall, so a beam that still burned would have
  // had time to fell this one.
  game.Wait(20);
  EXPECT_TRUE(spared);
}

}  // namespace
}  // namespace velmarin
