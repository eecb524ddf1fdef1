/*
 * Plays the map, the view tower and the travel between islands through the game's own controls. A
 * small scenario subclass drags tiles into reach, walks to the tower and buys view steps. All but
 * one of the tests start from a save in JSON, act on the map or the tower, and compare the screen
 * with the static game data, some of which they first write directly. A tile can be tapped only
 * where it is on the screen, and a view step bought only at the tower, so the order of drags,
 * walks and taps matters.
 */
#include <gmock/gmock.h>

#include "buildings/supply.h"
#include "buildings/visable_tower.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/slider.h"
#include "support/scenario.h"
#include "ui/animated_button.h"
#include "ui/guide_dirrection_arrow.h"
#include "ui/island_data_panel.h"
#include "ui/island_tips_ui.h"
#include "ui/red_point.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"
#include "world/map/island_tile.h"
#include "world/map/world_grid.h"

namespace velmarin {
namespace {

using enum ResourcesType;

constexpr Vec3Int kForest{2, 0, -2};
constexpr Vec3Int kWheat{0, 0, 2};
constexpr Vec3Int kCamp{2, 0, 3};
constexpr Vec3Int kUnopened{-6, 0, 3};

class MapScenario : public Scenario {
 public:
  using Scenario::Scenario;

  static IslandTile& Tile(Vec3Int index) { return *WorldGrid::islandTiles.at(index); }
  Vec2 PointOf(Vec3Int index) const { return ScreenPointOf(Tile(index).object.Position()); }

  void OpenMap() {
    TapWhenReady("Thumb/Map");
    Wait(0.3);
  }
  // Drags the tile into the upper half of the screen, and taps it.
  void TapTile(Vec3Int index) {
    const Vec2 goal{270, 600};
    // Drags by at most 200 at a time and looks again where the tile is, until it lies within 80 of
    // the goal. If the map follows one to one, a tile 450 away needs two full drags, as the 50
    // left are near enough.
    for (int drags = 0; drags < 10 && Length(goal - PointOf(index)) > 80; ++drags) {
      const Vec2 way = goal - PointOf(index);
      Drag(goal, goal + Normalize(way) * std::clamp(Length(way), 70.0f, 200.0f));
      Wait(0.5);
    }
    Tap(PointOf(index));
    Wait(0.3);
  }
  // Along the home island's path.
  void WalkToViewTower() {
    for (const Vec2& corner : {Vec2(0, 3), Vec2(13, 5), Vec2(16, 11)}) WalkTo(OnGround(corner), 1.5f);
    WalkTo(VisableTower::Instance->object.Position(), 4);
    Wait(0.6);
  }
  // The player must already stand at the tower, where the button shows. The purchase pauses the
  // game and must let it go again within 2.5 seconds.
  void BuyViewRange() {
    TapWhenReady("AddVisableButton");
    EXPECT_TRUE(GameTools::IsPause());
    Wait(2.5);
    EXPECT_FALSE(GameTools::IsPause());
  }
};

TEST(MapTest, TheGuideLeadsToTheViewTowerWhoseStepsRevealAnIslandToTravelTo) {
  // 19 wood is one short of the tower's first price of 20, so no arrow shows until the stock
  // grows.
  MapScenario game(R"({"GameResources": {"allResources": {"0": 19}}, "Guide": {"firstTips": true,
      "firstTreasure": true, "firstSupply": true, "firstLogging": true,
      "firstHumanTip": true, "isFirstHumanMood": true}})");
  EXPECT_THAT(game.All<GuideDirrectionArrow>(), testing::IsEmpty());
  Game().AddGameResource(Wood, 81, false);
  game.Frames(2);
  EXPECT_EQ(game.First<GuideDirrectionArrow>().arriveTarget.Get(), &VisableTower::Instance->object);

  game.WalkToViewTower();
  EXPECT_TRUE(GameDataManager::guide.firstVisableTower);
  EXPECT_FALSE(GameDataManager::guide.secondVisableTower);
  EXPECT_TRUE(Ui().visableTowerArrowTip->IsActive());
  // The steps cost 20, 30 and 40, together 90 of the 100 wood. The price also gives the number of
  // steps bought before, as in 30 / 10 - 2 = 1. The forest tile appears with the second step, so
  // it shows when the price is 40.
  for (const int price : {20, 30, 40}) {
    const int before = game.Stock(Wood);
    EXPECT_TRUE(game.ShowsText(fmt::format("地图获取: {}/3", price / 10 - 2)));
    EXPECT_EQ(game.Tile(kForest).object.IsShown(), price == 40);
    game.BuyViewRange();
    EXPECT_EQ(game.Stock(Wood), before - price);
  }
  EXPECT_FALSE(game.Shows("AddVisableButton"));
  EXPECT_TRUE(Ui().newIslandArrowTip->IsActive());
  EXPECT_TRUE(RedPoint::IsOn(*Ui().mapButton));

  game.OpenMap();
  EXPECT_FALSE(game.ShowsText("视野范围增加")) << "the island's news stays behind";
  EXPECT_TRUE(game.ShowsText("提升岛屿等级，获取升级点和更多的木材"));
  game.TapWhenReady("Popup/CloseBtn");
  EXPECT_TRUE(game.Shows("[ 0 , 0 ]"));
  game.TapTile(kForest);
  EXPECT_TRUE(game.Shows("[ 2 , -2 ]"));
  EXPECT_TRUE(game.Shows("未知"));
  game.TapOn("EnterButton");
  game.WaitForIsland();
  EXPECT_EQ(Game().curIsland->mapIndex, kForest);
  EXPECT_FALSE(Ui().mapPanel->IsShown());
  EXPECT_FALSE(Ui().newIslandArrowTip->IsShown());
  EXPECT_FALSE(game.Tile(kForest).unknow);

  // The arrow returns on the second island and must point at the tower that Instance names by now.
  Game().AddGameResource(Wood, 100, false);
  game.Frames(2);
  EXPECT_EQ(game.First<GuideDirrectionArrow>().arriveTarget.Get(), &VisableTower::Instance->object);
}

TEST(MapTest, TheTowerSellsOnlyWhatTheStockCoversAndNoFourthStep) {
  MapScenario game(R"({"MapTileData": {"0,0,0": {"visableDistance": 1}}})");
  // A step costs the base price plus half of it for each step already bought, rounded up. At
  // distance 1 that is 15 wood and, from 4.5, 5 stone; at distance 2 it is 20 wood and 6 stone.
  Game().curIsland->visableTowerResource.group = {{Wood, 10}, {Stone, 3}};
  game.WalkToViewTower();
  Game().AddGameResource(Wood, 500, false);
  Game().AddGameResource(Stone, 4 - game.Stock(Stone), false);
  game.Frames(2);
  EXPECT_FALSE(game.CanPress("AddVisableButton"));
  const int wood = game.Stock(Wood);
  // Called without the button, the method itself must refuse when one stone is missing, and again
  // further down when the distance has reached 3.
  Game().AddCurIslandVisableDistance();
  EXPECT_EQ(game.Stock(Wood), wood);

  Game().AddGameResource(Stone, 1, false);
  game.BuyViewRange();
  EXPECT_EQ(game.Stock(Stone), 0);
  Game().AddGameResource(Stone, 100, false);
  game.BuyViewRange();
  Game().AddCurIslandVisableDistance();
  EXPECT_EQ(GameControl::CurIslandTile().visableDistance, 3);
  EXPECT_EQ(game.Stock(Wood), wood - 15 - 20);

  game.WalkTo({13, 0, 5});
  game.WalkTo(VisableTower::Instance->object.Position(), 4);
  game.Wait(0.6);
  EXPECT_TRUE(game.Shows("MaxLevelTip"));
  EXPECT_FALSE(game.CanPress("AddVisableButton"));
}

TEST(MapTest, ThePanelAndMarkerTellOfAnExploredIsland) {
  MapScenario game(R"({"MapTileData": {"0,0,0": {"visableDistance": 2},
                                       "0,0,2": {"visableDistance": 0, "level": 2, "exp": 9999}}})");
  GameDataManager::islandCutDownTreeDic[kWheat] = {1, 2, 3, 4, 5};
  GameDataManager::islandBuildingData[kWheat].buildingDestroyedDic["Farm"] = true;
  // Starts the growth clock now, which makes the countdown predictable. The expected texts leave
  // out the last digit because seconds pass meanwhile: 00:03:2 becomes 00:02:5 after 30 seconds.
  GameDataManager::gameDateTime.lastTreeGrowTime = Time::Now();
  game.OpenMap();
  game.TapTile(kWheat);
  for (const char* text :
       {"麦田岛", "当前等级: 2", "资源收益: 7", "下个等级资源收益 +3", "树木生长: 00:03:2"}) {
    EXPECT_TRUE(game.ShowsText(text)) << text << " in " << game.ScreenText();
  }
  const IslandTipsUi& marker = *game.Tile(kWheat).islandTipsUi;
  EXPECT_FLOAT_EQ(marker.slider->Value(), 1 - 5.0f / Game().GetMapIsland(kWheat)->GetAllTreesCount());
  // The ruined farm raises the warning, while the location sign stays with the island the player
  // is on.
  EXPECT_TRUE(marker.warring->IsActive());
  EXPECT_FALSE(marker.location->IsActive());
  EXPECT_TRUE(game.Tile(kBirthIsland).islandTipsUi->location->IsActive());
  game.Wait(30);
  EXPECT_TRUE(game.ShowsText("树木生长: 00:02:5"));

  game.TapOn("ResetCamera");
  game.Wait(1);
  EXPECT_FALSE(game.Shows("EnterButton"));
  EXPECT_TRUE(game.Shows("[ 0 , 0 ]"));
  EXPECT_FALSE(game.Tile(kWheat).selected->IsShown());
  EXPECT_TRUE(game.Tile(kBirthIsland).selected->IsShown());

  game.TapTile(kWheat);
  // Closing the map must drop the selection as well, or the wheat island's panel would be back at
  // the next opening.
  game.TapOn("CloseMap");
  EXPECT_EQ(IslandTile::curSelectedMapIndex, kBirthIsland);
  game.WalkTo({0, 0, -4});
  game.OpenMap();
  EXPECT_FALSE(game.Shows("EnterButton"));
}

TEST(MapTest, ATileThatCannotBeEnteredClosesThePanelAndSaysWhy) {
  MapScenario game(R"({"MapTileData": {"0,0,0": {"visableDistance": 0}, "2,0,3": {"isPredicted": true},
                                       "-6,0,3": {"visableDistance": -1}}})");
  game.OpenMap();
  // The home tile is tapped first in each round so that a panel is open for the forbidden tile to
  // close. The unopened tile must go last: reaching it drags the camp off the screen, which the
  // check after the loop relies on.
  for (const auto& [index, tip] : {std::pair{kCamp, "军营岛\n目前无法达到"}, {kUnopened, "暂未开放"}}) {
    game.TapTile(kBirthIsland);
    ASSERT_TRUE(game.CanPress("EnterButton"));
    game.TapTile(index);
    EXPECT_TRUE(game.ShowsText(tip)) << game.ScreenText();
    EXPECT_EQ(game.Tile(index).islandTipsUi->predictedImage->IsActive(), index == kCamp);
    game.TapWhenReady("Popup/CloseBtn");
    EXPECT_FALSE(game.Shows("EnterButton"));
  }
  EXPECT_FALSE(game.Tile(kCamp).islandTipsUi) << "it is off the screen";
}

TEST(MapTest, TheMapFollowsADragAndOnlyAShortStillPressIsATap) {
  MapScenario game;
  game.OpenMap();
  const Vec2 home = game.PointOf(kBirthIsland);
  game.Drag(home, home + Vec2(150, 0));
  game.Wait(1);
  EXPECT_NEAR(game.PointOf(kBirthIsland).x, home.x + 150, 20);
  EXPECT_FALSE(game.Shows("EnterButton"));

  // Presses, holds, shifts and lets go, then tells whether the panel is open. Starting 25 left of
  // the tile's point, a shift of 50 ends 25 right of it, so both ends stay near the tile.
  const auto press = [&game](double seconds, float move) {
    const Vec2 point = glm::round(game.PointOf(kBirthIsland)) - Vec2(25, 0);
    game.Press(point);
    game.Wait(seconds);
    game.Move(point + Vec2(move, 0));
    game.Release();
    game.Wait(1);
    return game.Shows("EnterButton");
  };
  // 1.1 seconds are too long and 51 too far, while 0.8 seconds with a shift of 50 still make a
  // tap. The successful press comes last, since the panel it leaves open would make a later one
  // look successful too.
  EXPECT_FALSE(press(1.1, 0));
  EXPECT_FALSE(press(0, 51));
  EXPECT_TRUE(press(0.8, 50));
}

TEST(MapTest, AMarkerKeepsClearOfTheHeadingAndTheIslandPanelAndFadesUnderThem) {
  MapScenario game(R"({"MapTileData": {"0,0,0": {"visableDistance": 2}}})");
  game.OpenMap();
  const auto markerOf = [&game](Vec3Int index) -> const Object& {
    return game.Tile(index).islandTipsUi->object;
  };
  const auto alphaOf = [&](Vec3Int index) { return markerOf(index).Require<FadeGroup>().alpha; };
  // The drags start away from the panel, which takes them.
  const auto bringHomeTo = [&game](Vec2 goal, Vec2 from) {
    for (int drags = 0; drags < 10 && Length(goal - game.PointOf(kBirthIsland)) > 6; ++drags) {
      const Vec2 way = goal - game.PointOf(kBirthIsland);
      game.Drag(from, from + Normalize(way) * std::min(Length(way), 200.0f));
      game.Wait(1);
    }
    ASSERT_NEAR(game.PointOf(kBirthIsland).y, goal.y, 6);
  };
  EXPECT_EQ(alphaOf(kBirthIsland), 1);
  const Rect heading = Ui().mapHeading->ScreenRect();
  // Puts the home tile on the heading's lower edge, where its marker fades.
  bringHomeTo({heading.Center().x, heading.min.y}, {270, 400});
  EXPECT_LT(alphaOf(kBirthIsland), 0.05f);
  ASSERT_TRUE(game.Tile(kForest).islandTipsUi);
  EXPECT_EQ(alphaOf(kForest), 1) << "below the heading";

  game.TapTile(kBirthIsland);
  ASSERT_TRUE(Ui().islandDataPanel->object.IsActive());
  const Object& dock = *Ui().islandDataPanel->object.Parent();
  const Rect controls = dock.At<UiRect>("Controls").ScreenRect();
  // Its tile just under the top of the dock, the marker would be cut in half by it.
  bringHomeTo({controls.Center().x, controls.max.y - 60}, {270, 700});
  // Read after the drag, once the marker has moved aside. It must share no area with the dock's
  // children and still be fully visible.
  const Rect marker = markerOf(kBirthIsland).Require<UiRect>().ScreenRect();
  for (const Object* part : dock.Children()) {
    EXPECT_TRUE(marker.Within(part->Require<UiRect>().ScreenRect()).IsEmpty()) << part->Path();
  }
  EXPECT_EQ(alphaOf(kBirthIsland), 1);
  // Deeper under the dock, at 150 instead of 60, the marker fades.
  bringHomeTo({controls.Center().x, controls.max.y - 150}, {270, 700});
  EXPECT_LT(alphaOf(kBirthIsland), 0.05f);
}

TEST(MapTest, AMissingOrBrokenMapFileLeavesTheHomeIslandPlayable) {
  for (const std::optional<std::string>& text : {std::optional<std::string>(), {R"({"_map": 3})"}}) {
    MapScenario game(R"({"GameResources": {"allResources": {"0": 20}}})");
    game.Restart();
    game.WaitUntil("the map file", [] { return WorldGrid::mapJsonData.has_value(); });
    // The real text must have arrived before it is replaced, or loading could put it back, and the
    // replacement must be in place before the island is built.
    WorldGrid::mapJsonData = text;
    game.WaitForIsland();
    EXPECT_EQ(game.CountLogged("griddto Error"), 1);

    game.OpenMap();
    game.TapOn("ResetCamera");
    game.TapOn("CloseMap");
    game.WalkToViewTower();
    game.BuyViewRange();
    EXPECT_EQ(GameControl::CurIslandTile().visableDistance, 1);
  }
}

TEST(MapTest, TheIslandPanelExplainsLevelsAndFollowsTheRegrowthWhileOpen) {
  MapScenario game(R"({"MapTileData": {"0,0,0": {"visableDistance": 2}, "0,0,2": {"visableDistance": 0}}})");
  GameDataManager::islandCutDownTreeDic[kWheat] = {1, 2, 3, 4, 5, 6, 7, 8};
  game.OpenMap();
  game.TapTile(kWheat);
  game.TapOn("Known/Level/Help");
  EXPECT_TRUE(game.ShowsText("砍伐和种植可以提升岛屿经验值"));
  game.TapWhenReady("Popup/CloseBtn");

  const Slider& bar = *Ui().islandDataPanel->treeGrowSlider;
  const float before = bar.Value();
  EXPECT_FLOAT_EQ(before, IslandTile::StandingShare(kWheat));
  // The countdown runs for more than three minutes, so four are enough for one growth. The bar
  // must then follow without the panel being opened again.
  game.WaitUntil(
      "the regrowth timer", [] { return IslandTile::FelledCount(kWheat) < 8; }, 4 * 60);
  game.Wait(2);
  EXPECT_GT(bar.Value(), before);
  EXPECT_FLOAT_EQ(bar.Value(), IslandTile::StandingShare(kWheat));
}

TEST(MapTest, AnIslandsNewLevelPausesForItsPopupWhoseClosingDropsTheCrate) {
  // The felling is booked a moment after the fall: the map may be open by then, and the popup then waits for
  // the next island, where it still tells of the home island.
  for (const bool opensTheMapAtOnce : {false, true}) {
    SCOPED_TRACE(opensTheMapAtOnce ? "the map opened at once" : "on the island");
    // One felled tree is enough to lift 34 experience to level 1.
    MapScenario game(R"({"MapTileData": {"0,0,0": {"visableDistance": 0, "exp": 34}}})");
    game.Fell(game.NearestTree());
    if (opensTheMapAtOnce) {
      game.OpenMap();
      game.Wait(1);
      game.Visit(0, -3);
    }
    game.Wait(1);
    EXPECT_THAT(GameTools::PauseId, testing::ElementsAre("islandLevelUp"));
    EXPECT_TRUE(game.Shows("家园岛升级了"));
    EXPECT_TRUE(game.Shows("当前等级: 1"));
    EXPECT_TRUE(game.Shows("资源收益: 4 (+3)\n树木变得更健壮了"));
    EXPECT_THAT(game.All<Supply>(), testing::IsEmpty());

    game.TapOn("IslandLevelUpPanel/Popup/CloseBtn");
    // Closing the popup does not resume the game: the pause passes to the choice of a level-up
    // point, and the crate appears at the same moment.
    EXPECT_THAT(GameTools::PauseId, testing::ElementsAre("SetLevelUpPoint"));
    EXPECT_EQ(game.All<Supply>().size(), 1);
  }
}

}  // namespace
}  // namespace velmarin
