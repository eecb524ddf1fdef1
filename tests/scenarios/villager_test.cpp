/*
 * Tests the villagers' requests and the mood they change. A villager with a task is an asker, of a
 * main request bound to its island or of a random one, and the robot has to come near before the
 * Talk button opens the panel. Agreeing takes the price and raises the mood, while refusing lowers
 * it. Random requests share the static randomTaskFlag and lastRandomTaskTime of Civilian, so
 * several tests check that the flag is freed or move the time. The mood tests at the end watch the
 * bar and its slow decay.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "actors/interaction.h"
#include "actors/people/civilian.h"
#include "content/ui/hud.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/messages/global_message_event_receiver.h"
#include "engine/ui/image.h"
#include "support/scenario.h"
#include "ui/human_task_panel.h"
#include "ui/ui_manager.h"
#include "world/map/island_tile.h"
#include "world/map/world_grid.h"

namespace velmarin {
namespace {

using enum ResourcesType;

// Starts from all villagers and drops those without a task or with one of the other kind. The
// pointers belong to the game and last no longer than its villagers.
std::vector<Civilian*> Askers(const Scenario& game, bool isMain) {
  std::vector<Civilian*> askers = game.All<Civilian>();
  std::erase_if(askers,
                [&](Civilian* villager) { return !villager->task || villager->hasMainHumanTask != isMain; });
  return askers;
}

// Allows 90 seconds for a request to appear. If several villagers ask, the first found is
// returned.
Civilian& WaitForAsker(Scenario& game, bool isMain) {
  game.WaitUntil(
      "a request", [&] { return !Askers(game, isMain).empty(); }, 90);
  return *Askers(game, isMain).front();
}

void TalkTo(Scenario& game, const Civilian& villager) {
  // Places the robot 4 units in front of the villager instead of walking, so the villager has no
  // time to wander off.
  game.Place(GroundPoint(villager.object.Position()) - Vec2(0, 4));
  game.TapWhenReady("Talk");
  game.Wait(0.5);
}

TEST(VillagerTest, ARandomRequestIsWalkedUpToPaidAndFollowedByAnother) {
  // The request costs 60 crops and 6 eggs. The save holds 65 and 5, so a single egg is missing,
  // and 5 crops remain after paying.
  Scenario game(
      R"({"HumanTaskData": {"randomTaskIndex": 9}, "GameResources": {"allResources": {"20": 65, "103": 5}}})");
  Civilian& asker = WaitForAsker(game, false);
  // Kept for the last check, which measures the interval from this request and not from its
  // completion.
  const double askedAt = Civilian::lastRandomTaskTime;
  game.WaitUntil("the villager to be reached", [&] {
    // The target is read anew each time, because the villager walks until the robot is within its
    // reach.
    game.WalkToward(asker.object.Position());
    return asker.interaction->isEnter;
  });
  game.Stick({});
  // Once reached, the villager must hold its place for the talk, and no second random request may
  // appear meanwhile.
  const Vec3 standing = asker.object.Position();
  game.Wait(3);
  EXPECT_EQ(asker.object.Position(), standing);
  EXPECT_THAT(Askers(game, false), testing::ElementsAre(&asker));

  game.TapWhenReady("Talk");
  game.Wait(0.5);
  EXPECT_THAT(GameTools::PauseId, testing::ElementsAre("TaskHuman"));
  EXPECT_FALSE(game.CanPress("AgreeButton")) << "one egg short";
  game.TapOn("Popup/CloseBtn");
  EXPECT_EQ(GameDataManager::humanMoodValue, 50) << "closing is no refusal";

  Game().AddGameResource(Egg, 1, false);
  game.TapWhenReady("Talk");
  game.TapWhenReady("AgreeButton");
  EXPECT_EQ(game.Stock(Crop), 5);
  EXPECT_EQ(game.Stock(Egg), 0);
  EXPECT_EQ(game.Stock(GreenCrytal), 1);
  // Agreeing is worth 10 points, from 50 to 60. The next test shows that a refusal costs 5.
  EXPECT_EQ(GameDataManager::humanMoodValue, 60);
  EXPECT_FALSE(GameTools::IsPause());
  EXPECT_FALSE(game.Shows("Talk"));

  EXPECT_NE(WaitForAsker(game, false).task->title, "丰收宴");
  EXPECT_GE(Time::Game(), askedAt + Civilian::randomTaskInterval);
}

TEST(VillagerTest, TheRandomRequestIsFreedByARefusalADeathAndLeavingTheIsland) {
  Scenario game;
  Civilian& refused = WaitForAsker(game, false);
  TalkTo(game, refused);
  game.TapOn("RefuseButton");
  EXPECT_EQ(refused.mood, Mood::Sad);
  EXPECT_EQ(GameDataManager::humanMoodValue, 45);
  EXPECT_NE(GameDataManager::humanTaskData.randomTaskIndex, 0);
  // The sad face of a refused random request is gone after 5 seconds.
  game.Wait(5.1);
  EXPECT_EQ(refused.mood, Mood::None);

  WaitForAsker(game, false).Die(HumanDieType::RobotFoot);
  EXPECT_FALSE(Civilian::randomTaskFlag);
  // Waits for a new request to take the flag again. Otherwise the flag would still be free from
  // the death, and leaving the island would prove nothing.
  WaitForAsker(game, false);
  game.Visit(2, -6);
  EXPECT_FALSE(Civilian::randomTaskFlag);
}

TEST(VillagerTest, ARefusedMainRequestComesBackAndADoneOneDoesNot) {
  Scenario game(R"({"GameResources": {"allResources": {"0": 200, "103": 5}}})");
  // Keeps the random request out of the way.
  Civilian::lastRandomTaskTime = 1000;
  game.Visit(-3, 2);
  game.TapWhenReady("Popup/CloseBtn");  // The news of the raided warehouse.
  Civilian& asker = WaitForAsker(game, true);
  TalkTo(game, asker);
  game.TapOn("RefuseButton");
  // Longer than the 5 seconds of a random refusal: a main asker is still sad now and asks again
  // later.
  game.Wait(9);
  EXPECT_EQ(asker.mood, Mood::Sad);

  // It may have wandered off meanwhile.
  game.WaitUntil(
      "the request again", [&] { return asker.mood == Mood::Message; }, 12);
  TalkTo(game, asker);
  game.TapWhenReady("AgreeButton");
  game.WaitUntil("the news", [&] { return game.Shows("情报"); });
  EXPECT_EQ(asker.mood, Mood::None);
  // The news points to this island, which must be shown at once and, after the restart, still be
  // marked in the saved map data.
  const IslandTile& palmIsland = *WorldGrid::islandTiles.at({-4, 0, 5});
  EXPECT_TRUE(palmIsland.object.IsShown());
  EXPECT_TRUE(palmIsland.predicted);

  game.Reopen();
  EXPECT_TRUE(GameDataManager::mapTileDataDic.at({-4, 0, 5}).isPredicted);
  game.Visit(-3, 2);
  EXPECT_THAT(Askers(game, true), testing::IsEmpty());
}

TEST(VillagerTest, OfTwoAskersWithinReachOnlyTheNearerOffersToTalk) {
  Scenario game;
  game.Visit(-3, 2);
  game.TapWhenReady("Popup/CloseBtn");  // The news of the raided warehouse.
  Civilian& storyteller = WaitForAsker(game, true);
  Civilian& asker = WaitForAsker(game, false);
  const Object& row = hud::SlotOf(*Ui().islandPanel, hud::Slot::Action);
  const auto talks = [&row] {
    const std::vector<Object*> buttons = row.Children();
    // Counts the buttons that can be seen, as a hidden one may stay in the row.
    return std::ranges::count_if(
        buttons, [](const Object* button) { return button->name == "Talk" && button->IsActive(); });
  };
  // Where the robot stands, the one at the meeting's right is the nearer.
  const Vec3 meeting = storyteller.object.Position();
  // The storyteller comes first and last, so the offer has to change hands in both directions.
  for (Civilian* nearer : {&storyteller, &asker, &storyteller}) {
    Civilian* farther = nearer == &storyteller ? &asker : &storyteller;
    nearer->object.SetPosition(meeting + kRight * 1.5f);
    farther->object.SetPosition(meeting - kRight * 1.5f);
    // The robot stands 2 units from the nearer villager and about 3.6 from the farther one: 3 to
    // the side and 2 ahead.
    game.Place(GroundPoint(meeting) + Vec2(1.5f, -2));
    game.WaitUntil("both to stop",
                   [&] { return nearer->interaction->isEnter && farther->interaction->isEnter; });
    game.Wait(0.2);
    EXPECT_EQ(talks(), 1);
    game.TapWhenReady("Talk");
    EXPECT_EQ(Ui().humanTaskPanel->owner.Get(), nearer);
    game.TapOn("Popup/CloseBtn");
  }
}

TEST(VillagerTest, EachMainRequestIsOnItsIslandAndLeadsOn) {
  struct Case {
    Vec3Int island;
    std::optional<Vec3Int> revealed;
  };
  // Listed in the order of the main requests, as the position in the list is compared with
  // humanTaskIndex. The last one reveals no island and starts the tower instead.
  const std::vector<Case> cases{
      {{0, 0, -3}, {{2, 0, -6}}}, {{-3, 0, 2}, {{-4, 0, 5}}}, {{0, 0, 2}, {{2, 0, 3}}},
      {{2, 0, -2}, kBirthIsland}, {{-4, 0, 5}, kBirthIsland}, {{-2, 0, -1}, {{-4, 0, -2}}},
      {{2, 0, 3}, {{5, 0, -3}}},  {{5, 0, -3}, {}},
  };
  Scenario game;
  int towerStarts = 0;
  Object::Create("Ear").Add<GlobalMessageEventReceiver>().On(messages::kStartTowerBuilding,
                                                             [&] { ++towerStarts; });
  for (int index = 0; index < std::ssize(cases); ++index) {
    SCOPED_TRACE(index);
    const auto& [island, revealed] = cases[index];
    game.Visit(island.x, island.z);
    for (const Civilian* villager : game.All<Civilian>()) {
      // A villager born outside the ground it may walk on could not move about its island.
      EXPECT_TRUE(villager->IsInMovePosition(villager->birthPlace));
    }
    Civilian& asker = WaitForAsker(game, true);
    EXPECT_EQ(asker.humanTaskIndex, index);
    // Called directly, so no price has to be in stock.
    asker.MainTaskComplete();
    // The message may come with the last request and not before, which makes the sum stay 0 until
    // then.
    EXPECT_EQ(towerStarts, revealed ? 0 : 1);
    if (revealed) EXPECT_TRUE(GameDataManager::mapTileDataDic.at(*revealed).isPredicted);
  }
  EXPECT_EQ(GameDataManager::humanTaskData.completeMainTask.size(), cases.size());
}

TEST(MoodTest, TheChangesOfAFrameShowAsOneAndTheBarCatchesUp) {
  Scenario game;
  Game().AddHumanMoodValue(10, true);
  Game().AddHumanMoodValue(-5, true);
  game.Frames(3);
  // The mood goes from 50 by +10 and -5 to 55. The back bar jumps there at once, while the front
  // one still stands at the old value.
  EXPECT_FLOAT_EQ(Ui().humanMoodFiledBG->fillAmount, 0.55f);
  EXPECT_FLOAT_EQ(Ui().humanMoodFiledImage->fillAmount, 0.5f);
  GameTools::GamePause("Test");
  game.Wait(0.8);
  // The front bar catches up even though the game is paused.
  EXPECT_FLOAT_EQ(Ui().humanMoodFiledImage->fillAmount, 0.55f);
  GameTools::GameResume("Test");
  game.Wait(0.8);
  EXPECT_TRUE(game.ShowsText("友善值增加"));
  EXPECT_FALSE(game.ShowsText("友善值降低"));

  Game().AddHumanMoodValue(1000, false);
  // Lets earlier messages fade, so that the last check sees just the effect of the next change.
  // The mood is full at 100 by now, and adding 10 must neither raise it nor announce a gain.
  game.Wait(5);
  Game().AddHumanMoodValue(10, true);
  game.Wait(0.5);
  EXPECT_EQ(GameDataManager::humanMoodValue, 100);
  EXPECT_FALSE(game.ShowsText("友善值增加"));
}

TEST(MoodTest, TheBarIntroducesItselfOnceAndThenDecays) {
  constexpr auto kHelp = "友善值越高，可招募的人越多";
  Scenario game(R"({"Guide": {"firstTips": true}})");
  EXPECT_FALSE(game.CanPress("Status/Mood"));
  game.WaitUntil("the introduction", [&] { return game.Shows(kHelp); });

  game.Reopen();
  // One point is lost every 90 seconds of play: 85 leave the mood at 50, and 5 more bring it to
  // 49.
  game.Wait(85);
  EXPECT_FALSE(game.Shows(kHelp));
  EXPECT_EQ(GameDataManager::humanMoodValue, 50);
  game.Wait(5);
  EXPECT_EQ(GameDataManager::humanMoodValue, 49);
  game.TapOn("Status/Mood");
  game.WaitUntil("the help", [&] { return game.Shows(kHelp); });
}

TEST(MoodTest, ASecondDecayDoublesThePaceAndBothStandStillInAPause) {
  Scenario game;
  // The game already runs one decay, and this call adds a second beside it.
  Game().AutoChangeHumanMoodValue();
  GameTools::GamePause("Test");
  // Long enough for two steps of each decay, so a decay that ignored the pause would show.
  game.Wait(200);
  GameTools::GameResume("Test");
  EXPECT_EQ(GameDataManager::humanMoodValue, 50);
  game.Wait(3 * 90 + 0.5);
  // Three periods with two decays take 6 points from 50. The extra half second lets the third step
  // fall due.
  EXPECT_EQ(GameDataManager::humanMoodValue, 44);
}

TEST(WelcomeTest, TheMoodIsIntroducedOnlyOnceTheGoalHasBeenRead) {
  Scenario game(Scenario::FreshSave{});
  game.Wait(20);
  // The text is the beginning of the help for the mood bar, so its absence means that the
  // introduction is still held back.
  EXPECT_FALSE(game.ShowsText("友善值越高"));
  game.PassWelcome();
}

}  // namespace
}  // namespace velmarin
