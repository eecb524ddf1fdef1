/*
 * Fells trees by ramming or by direct damage and checks what follows: the pay, the island's
 * experience, the health bars and the regrowth. The save lists an island's felled trees by id,
 * oldest first, while Layout shows the trees that stand in the scene. The two differ while a trunk
 * is lying or a tree is growing, so many tests compare them before and after a wait. Regrowth
 * takes two trees from the front of the list at each launch and at each round of the timer, and
 * time spent away counts too.
 */
#include <map>

#include <gmock/gmock.h>

#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/sound_manager.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "support/scenario.h"
#include "ui/item_health_ui.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"

namespace velmarin {
namespace {

using enum ResourcesType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<int> Felled() {
  return GameTools::TryGetValue(GameDataManager::islandCutDownTreeDic, kBirthIsland);
}

// Where each standing tree is, by its name, which ends in its id.
std::map<std::string, Vec3> Layout() {
  std::map<std::string, Vec3> trees;
  // Only active objects are visited, so a tree that is down or still growing is not in the result.
  Scene::ForEachActive([&trees](Object& object) {
    if (GameControl::IsTree(object)) trees[object.name] = object.Position();
  });
  return trees;
}

void FellWithAnAxe(Scenario& game, int count) {
  for (int i = 0; i < count; ++i) {
    // The damage is far above any health used here, so one blow is enough. The frame lets it take
    // effect before the next nearest tree is looked up.
    Game().DoTreeDamage(game.NearestTree(), 100000, false);
    game.Frames(1);
  }
}

TEST(FellingTest, ANewcomerFellsATreeByTouchAndItStaysFelledUntilItGrowsBack) {
  Scenario game(Scenario::FreshSave{});
  game.PassWelcome();
  const auto atFirst = Layout();

  Object& tree = game.NearestTree();
  game.Ram(tree);
  EXPECT_TRUE(game.Shows("50/100"));
  EXPECT_TRUE(SoundManager::Instance->object.Find("Chop"));
  EXPECT_EQ(game.Stock(Wood), 0);
  game.Fell(tree);
  game.WaitUntil("the first tree's tip", [&] { return game.ShowsText("砍树可以增加岛屿经验值"); });
  EXPECT_TRUE(GameTools::IsPause());
  game.TapWhenReady("Popup/CloseBtn");
  game.Wait(2);

  // The robot may bring down more than one tree on its way, so the number is read and not taken to
  // be one.
  const int felled = Felled().size();
  ASSERT_GE(felled, 1);
  EXPECT_EQ(game.Stock(Wood), felled);
  EXPECT_EQ(GameControl::CurIslandTile().exp, felled);
  EXPECT_EQ(GameDataManager::totalGamePlayData.cutDownTreeCount, felled);

  // Each launch brings two trees back, so more than that must be down.
  FellWithAnAxe(game, 5);
  game.Reopen();
  // Five more were felled and the launch brought two back, which makes three more than before. The
  // wood from all five is kept.
  EXPECT_THAT(Felled(), SizeIs(felled + 3));
  EXPECT_EQ(game.Stock(Wood), felled + 5);
  EXPECT_FALSE(game.ShowsText("目标"));
  const auto afterRestart = Layout();
  EXPECT_EQ(afterRestart.size() + felled + 3, atFirst.size());
  // A tree must stand where it stood before under the same id, because the save knows it by
  // nothing else.
  for (const auto& [name, position] : afterRestart) EXPECT_EQ(position, atFirst.at(name)) << name;

  game.Reopen(3600);
  EXPECT_EQ(Layout(), atFirst);
  EXPECT_THAT(game.LoggedErrors(), IsEmpty());
}

TEST(FellingTest, TheIconOfWhatATreePaysChimesOnce) {
  Scenario game;
  const SoundClip& chime = GameControl::ResourceLook(Wood).sound;
  ASSERT_TRUE(chime);
  Game().SetResourceUiImage(Wood, game.NearestTree().Position(), 3);
  game.Frames(3);
  const Object& sounds = SoundManager::Instance->object;
  int playing = 0;
  for (int i = 0; i < sounds.ChildCount(); ++i) {
    const Object& sound = sounds.Child(i);
    const auto* source = sound.Get<AudioSource>();
    // Idle sounds may keep the clip's name, so a child counts only while it is active and playing.
    if (sound.IsActive() && sound.name == chime.Name() && source && source->IsPlaying()) ++playing;
  }
  EXPECT_EQ(playing, 1);
}

TEST(FellingTest, TreesGrowBackOldestFirstOnTheTimerAndForTimeInTheBackground) {
  Scenario game;
  const auto atFirst = Layout();
  FellWithAnAxe(game, 8);
  const std::vector<int> order = Felled();

  game.WaitUntil(
      "the regrowth timer", [] { return Felled().size() < 8; }, 4 * 60);
  // The first two of the list are gone and the others keep their order.
  EXPECT_EQ(Felled(), std::vector(order.begin() + 2, order.end()));
  game.Wait(1);
  // The list is already two shorter, but those trees join the layout only when they have finished
  // growing, a little later.
  EXPECT_THAT(Layout(), SizeIs(atFirst.size() - 8)) << "a growing tree cannot be hit yet";
  game.Wait(1.5);
  EXPECT_THAT(Layout(), SizeIs(atFirst.size() - 6));

  // An absence that ends an hour before it began brings nothing back.
  game.Away(-3600);
  EXPECT_THAT(Felled(), SizeIs(6));
  // This puts the hour right and adds 14 minutes, which bring back four of the six.
  game.Away(3600 + 14 * 60);
  EXPECT_THAT(Felled(), SizeIs(2));
}

TEST(FellingTest, WhatTheTimerGrewBackWhileTheClockWasSetBackDoesNotGrowAgainOnceItIsPutRight) {
  Scenario game;
  FellWithAnAxe(game, 20);
  game.Reopen(-24 * 3600);
  // The launch takes 20 down to 18, and the rounds after four and eight minutes take it to 14.
  game.Wait(9 * 60);
  EXPECT_THAT(Felled(), SizeIs(14)) << "a round at the start, and one every four minutes";

  game.Reopen(24 * 3600);
  EXPECT_THAT(Felled(), SizeIs(12)) << "only the new start's round: the minutes since were paid";
}

TEST(FellingTest, ATrunkThatIsStillLyingIsBookedWhenTheRobotIsHiddenOrTheAppQuits) {
  Scenario game;
  game.Fell(game.NearestTree());
  // The trunk is still falling or lying, and hiding the island takes the robot with it, so the
  // tree has to be booked at this moment.
  Game().islandRoot->Hide();
  EXPECT_EQ(std::ssize(Felled()), game.Stock(Wood));
  Game().islandRoot->Show();

  game.Fell(game.NearestTree());
  // Here the app quits instead, and the count of felled trees has to agree with the wood after the
  // restart.
  game.Reopen();
  EXPECT_EQ(GameDataManager::totalGamePlayData.cutDownTreeCount, game.Stock(Wood));
}

TEST(FellingTest, ALevelUpPaysAPointToughensTheTreesAndRegrowsMostOfThem) {
  // The island starts a little short of level 3, and the ten trees carry it over.
  Scenario game(R"({"MapTileData": {"0,0,0": {"visableDistance": 0, "level": 2, "exp": 55}}})");
  FellWithAnAxe(game, 10);

  EXPECT_EQ(GameControl::GetCurIslandLevel(), 3);
  EXPECT_EQ(game.Stock(Wood), 10 * 7);
  EXPECT_EQ(game.Stock(LevelUpPoint), 1);
  EXPECT_THAT(Felled(), SizeIs(2));
  // A tree on a new island has 100 health; at level 3 it has 400.
  EXPECT_EQ(Game().CheckItemHealth(game.NearestTree()), 400);
  EXPECT_THAT(GameDataManager::completedTask, ElementsAre(task::kIslandLevel1, task::kIslandLevel2));
  EXPECT_TRUE(game.Shows("Lv  3"));
  EXPECT_TRUE(game.ShowsText("树木变得更健壮了"));
}

TEST(FellingTest, AFelledTreesBarEmptiesWithoutFiguresAndShrinksAwayWithinASecond) {
  Scenario game;
  game.Fell(game.NearestTree());
  const ItemHealthUi& bar = game.First<ItemHealthUi>();
  EXPECT_EQ(bar.healthText->text, "");
  EXPECT_FALSE(game.ShowsText("0/"));
  // At 0.8 seconds the bar is still there but smaller, and at 1.1 seconds it is gone.
  game.Wait(0.8);
  ASSERT_TRUE(bar.object.IsActive());
  EXPECT_LT(bar.object.LocalScale().x, 1);
  game.Wait(0.3);
  EXPECT_THAT(game.All<ItemHealthUi>(), IsEmpty());
}

TEST(FellingTest, OfTwoTreesSideBySideTheBarOfTheOneHitLastShowsInFullAndTheOtherGivesWay) {
  Scenario game;
  // The trees stand half a unit apart, so their bars would overlap on the screen if neither gave
  // way.
  const Vec3 ahead = Game().playerRobot->object.Position() + kForward * 3.0f;
  std::vector<Object*> trees;
  for (const Vec3& side : {kZero, kRight * 0.5f}) {
    trees.push_back(&Object::Create("Stand-in", Game().curIsland->object));
    trees.back()->SetPosition(ahead + side);
    Game().SetItemOrigHealth(*trees.back(), 100, 100);
  }
  const auto barOf = [](Object* tree) -> ItemHealthUi& { return *Game().itemHealthUiDic.at(Ref(tree)); };
  // Each round hits the other tree first and this one last. Taking the trees in turn shows that
  // the latest blow decides, and not which tree was made first.
  for (const int last : {1, 0, 1}) {
    Game().DoTreeDamage(*trees[1 - last], 1, false);
    game.Frames(1);
    Game().DoTreeDamage(*trees[last], 1, false);
    game.Frames(2);
    const UiRect& hit = barOf(trees[last]).object.Require<UiRect>();
    const UiRect& other = barOf(trees[1 - last]).object.Require<UiRect>();
    EXPECT_EQ(hit.object.Require<FadeGroup>().alpha, 1) << last;
    // The bar of the tree hit last keeps its proper place, 4 units above the tree.
    EXPECT_LT(Length(hit.ScreenPosition() - game.ScreenPointOf(trees[last]->Position() + kUp * 4.0f)), 0.01f)
        << last;
    // The part that the two bars share must be empty, so the other bar has moved clear of this
    // one.
    EXPECT_TRUE(hit.ScreenRect().Within(other.ScreenRect()).IsEmpty()) << last;
  }
}

TEST(FellingTest, AMalformedTreeIsLoggedAndASecondBlowPaysNothing) {
  Scenario game;
  // The name does not end in an id, so the tree cannot go on the list of felled trees, though its
  // wood is still paid.
  Object& tree = Object::Create("Nameless", Game().curIsland->object);
  Game().SetItemOrigHealth(tree, 10, 10);
  Game().DoTreeDamage(tree, 10, false);
  // The first blow used up all 10 health, so this one must not pay again.
  Game().DoTreeDamage(tree, 10, false);
  game.Wait(2);

  EXPECT_EQ(game.Stock(Wood), 1);
  EXPECT_THAT(Felled(), IsEmpty());
  EXPECT_THAT(game.LoggedErrors(), SizeIs(2));
  EXPECT_THAT(game.All<ItemHealthUi>(), IsEmpty());
}

TEST(FellingTest, IdsThatTheLayoutDoesNotHaveAreDroppedFromTheSave) {
  // The ids 9999 and -4 belong to no tree and are dropped. Of the rest, 1 and 2 are the oldest and
  // grow back at the launch, which leaves 3.
  const Scenario game(R"({"IslandCutDownTree": {"0,0,0": [1, 2, 9999, 3, -4]}})");
  EXPECT_THAT(Felled(), ElementsAre(3));
}

}  // namespace

}  // namespace velmarin
