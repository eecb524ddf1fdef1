// The farm and the stone pits, and the people who work them.
#include <gtest/gtest.h>

#include "actors/people/farmer.h"
#include "buildings/farm_control.h"
#include "engine/camera/orbital_follow.h"
#include "engine/camera/virtual_camera.h"
#include "engine/ui/slider.h"
#include "support/scenario.h"
#include "ui/ui_manager.h"
#include "world/nature/stone_pit.h"

namespace velmarin {
namespace {

// Every test lands on the farm's island first, because Farm() needs the instance that lives there.
class FarmTest : public testing::Test {
 protected:
  FarmTest() { game.Visit(0, 2); }

  static FarmControl& Farm() { return *FarmControl::Instance; }
  static int Crop() { return Scenario::Stock(ResourcesType::Crop); }
  int PlotsShowing(CropItemType type) const {
    return std::ranges::count(game.All<CropItem>(), type, &CropItem::type);
  }
  void WaitFor(CropCycle cycle) {
    // A step of the farm takes a minute, so 70 seconds leave some room.
    game.WaitUntil(
        "the farm's next state", [cycle] { return Farm().farmData.cropCycle == cycle; }, 70);
  }
  void Ripen() {
    // This replaces the whole record, so members not named here go back to their defaults. The
    // farm then ripens the crop by its own step.
    Farm().farmData = {.lastWorkDate = kNever, .cropCycle = CropCycle::Grow};
    WaitFor(CropCycle::Mature);
  }
  void WalkToField() { game.WalkTo(Farm().object.Position(), 10); }

  Scenario game;
};

TEST_F(FarmTest, EachLookIsShownOnEveryPlotOrOnOneAndHidesTheOthers) {
  // Each row pairs the call for the whole field with the call for one plot and the look that both
  // should give. Clearing has no look, as it leaves the plot bare.
  const struct {
    void (FarmControl::*onAll)();
    void (FarmControl::*onOne)(int);
    std::optional<CropItemType> shown;
  } cases[] = {{&FarmControl::SeedAllCrop, &FarmControl::SeedCrop, CropItemType::Seed},
               {&FarmControl::GrowAllCrop, &FarmControl::GrowCrop, CropItemType::Green},
               {&FarmControl::MatureAllCrop, &FarmControl::MatureCrop, CropItemType::Yellow},
               {&FarmControl::CutAllCrop, &FarmControl::CutCrop, CropItemType::Cut},
               {&FarmControl::ClearAllCrop, &FarmControl::ClearCrop, std::nullopt}};
  const auto plots = static_cast<int>(Farm().soils.size());
  const auto showing = [this] { return std::ssize(game.All<CropItem>()); };
  for (const auto& [onAll, onOne, look] : cases) {
    SCOPED_TRACE(look ? static_cast<int>(*look) : -1);
    // Seedlings everywhere, and this look on the third plot alone.
    Farm().SeedAllCrop();
    (Farm().*onOne)(2);
    // The new look takes the place of the seedling, so the number of plots showing stays at 12;
    // only clearing brings it down to 11.
    EXPECT_EQ(showing(), look ? plots : plots - 1);
    // An empty optional never equals Seed, so clearing is expected to leave one seedling fewer, as
    // the other looks do.
    EXPECT_EQ(PlotsShowing(CropItemType::Seed), look == CropItemType::Seed ? plots : plots - 1);
    if (look && look != CropItemType::Seed) EXPECT_EQ(PlotsShowing(*look), 1);

    (Farm().*onAll)();
    EXPECT_EQ(showing(), look ? plots : 0);
    if (look) EXPECT_EQ(PlotsShowing(*look), plots);
  }
}

TEST_F(FarmTest, TheFarmerSowsHarvestsAndClears) {
  WaitFor(CropCycle::Seed);
  EXPECT_EQ(PlotsShowing(CropItemType::Seed), 12);
  game.Wait(30);
  EXPECT_TRUE(game.Shows("庄稼生长中"));
  // Thirty seconds are half of the first minute, and the tolerance of 0.02 is a little over a
  // second of it.
  EXPECT_NEAR(Ui().farmGrowSlider->Value(), 0.5, 0.02);

  // However long the wait, the second step takes its own minute.
  game.MoveWallClock(600);
  // The clock's jump ends the first step only. If it counted towards the second as well, the crop
  // would already be ripe here.
  game.Wait(58);
  EXPECT_EQ(PlotsShowing(CropItemType::Green), 12);
  WaitFor(CropCycle::Mature);
  EXPECT_FALSE(game.Shows("庄稼生长中"));
  EXPECT_EQ(Crop(), 0);

  WaitFor(CropCycle::Cut);
  // Twelve plots at 5 each make 60, and the island gains one point of experience for each plot.
  EXPECT_EQ(Crop(), 60);
  EXPECT_EQ(GameDataManager::mapTileDataDic.at({0, 0, 2}).exp, 12);
  WaitFor(CropCycle::Clear);
  EXPECT_TRUE(game.All<CropItem>().empty());
}

TEST_F(FarmTest, TheCloseUpHoldsBetweenTheFieldAndTheBarn) {
  game.Approach("Barn");
  game.TapWhenReady("WatchFarm");
  // The robot stands by the barn and not in the field, and the close-up must not switch itself off
  // during this time.
  game.Wait(2);
  EXPECT_TRUE(Farm().isFarmCamera);
}

TEST_F(FarmTest, ASuccessorFinishesTheHarvestAndNoPlotPaysTwice) {
  Ripen();
  WalkToField();
  // At 5 a plot, 15 means that three plots are in and nine are still standing.
  game.WaitUntil("three plots", [] { return Crop() == 15; });
  EXPECT_FALSE(game.Shows("HireFarmer"));
  Farm().farmer->Die(HumanDieType::Fire);
  // With the farmer dead the harvest must stand still.
  game.Wait(20);
  EXPECT_EQ(Crop(), 15);

  game.TapOn("HireFarmer");
  WaitFor(CropCycle::Cut);
  // The successor brings in the other nine plots for 45. A total above 60 would mean that a plot
  // had paid twice.
  EXPECT_EQ(Crop(), 60);
  EXPECT_EQ(game.All<Farmer>().size(), 1);
}

TEST_F(FarmTest, TheRobotFlattensACropAndGleansOnlyARipeOne) {
  // Without a farmer, whatever changes in the field is the robot's doing.
  Farm().farmer->Die(HumanDieType::Fire);
  const auto crossCorner = [this] {
    const Vec3 corner = Farm().soils.front()->Position();
    // The robot starts 5 units to the side and stops close to the corner plot, so it treads on
    // that one alone and 11 are left.
    game.Place(GroundPoint(corner) + Vec2(5, 0));
    game.WalkTo(corner, 1.5f);
  };
  Farm().GrowAllCrop();
  crossCorner();
  EXPECT_EQ(PlotsShowing(CropItemType::Green), 11);
  EXPECT_EQ(Crop(), 0);

  // The robot has to be out of the field while the new crop ripens, or it might trample some
  // before the count.
  game.Place({0, -15});
  Ripen();
  crossCorner();
  EXPECT_EQ(PlotsShowing(CropItemType::Yellow), 11);
  // Gleaning a ripe plot pays 2, where the farmer gets 5.
  EXPECT_EQ(Crop(), 2);
}

TEST_F(FarmTest, TheTurnControlTurnsTheCloseUpAloneWhileThatIsOn) {
  WalkToField();
  // The robot's camera has to be noted before the close-up takes over from it.
  const Ref<VirtualCamera> robotCamera = VirtualCamera::Live();
  const float robotHeading = robotCamera->follow->Forward().x;
  game.TapWhenReady("WatchFarm");
  EXPECT_EQ(VirtualCamera::Live(), Farm().farmerCamera.Get());

  game.Press(game.Widget("CameraTurn").rect.Center());
  // Held for this long, the control turns the view by 200 degrees. The heading wraps around, so a
  // turn of -200 reads as 160.
  game.Wait(200 / Farm().cameraRotateSpeed);
  game.Release();
  game.Wait(1);
  EXPECT_NEAR(Farm().orbitalFollow->headingBias, 160, 3);
  EXPECT_NEAR(robotCamera->follow->Forward().x, robotHeading, 0.001f);

  game.TapOn("FarmPanel/Back");
  EXPECT_EQ(VirtualCamera::Live(), robotCamera.Get());
  game.TapWhenReady("WatchFarm");
  // Sailing away with the close-up still on has to close its panel and give the view back to the
  // robot's camera.
  game.Visit(0, 0);
  EXPECT_FALSE(game.Shows("FarmPanel/Back"));
  EXPECT_EQ(VirtualCamera::Live(), robotCamera.Get());
}

TEST(StonePitTest, EverySixthBlowOfTheMinersYieldsAStone) {
  Scenario game;
  game.Visit(0, -3);
  game.Wait(30);
  int due = 0;
  for (const StonePit* pit : game.All<StonePit>()) {
    EXPECT_GT(pit->hitCount, 24);
    // Blows are counted for each pit separately and the remainder is dropped: 29 blows give 4
    // stones, and the 5 left over do not help another pit.
    due += pit->hitCount / 6;
  }
  EXPECT_GT(due, 0);
  EXPECT_EQ(Scenario::Stock(ResourcesType::Stone), due);
}

}  // namespace
}  // namespace velmarin
