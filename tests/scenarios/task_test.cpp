/*
 * Drives the task chain and the daily task from progress to reward, and checks that a reward is
 * paid once. Progress comes from the save or from calls on Game(), the red dot on the task button
 * reports a finished task, and the panel's CompleteButton leads to a reward popup that
 * CollectReward ends. The chain and the daily task keep separate indexes in GameDataManager, which
 * the tests read to see which task is current.
 */
#include <gmock/gmock.h>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "support/scenario.h"
#include "ui/animated_button.h"
#include "ui/red_point.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using enum ResourcesType;

// Adds up the four treasure stocks, so a check holds however a reward is split among them.
int Treasures() {
  return Scenario::Stock(Gold) + Scenario::Stock(BlueCrytal) + Scenario::Stock(GreenCrytal) +
         Scenario::Stock(RedCrytal);
}

TEST(TaskTest, ADoneTaskGetsADotAndIsCollectedInTheOrderOfTheChain) {
  Scenario game;
  // This later task is done ahead of its turn and must not light the dot yet. The first task needs
  // 100 wood: 99 leave the dot off, one more lights it.
  Game().TaskComplete(task::kSecondIsland);
  Game().AddGameResource(Wood, 99, false);
  EXPECT_FALSE(RedPoint::IsOn(*Ui().taskButton));
  Game().AddGameResource(Wood, 1, false);
  EXPECT_TRUE(RedPoint::IsOn(*Ui().taskButton));

  game.TapOn("Task");
  game.TapWhenReady("CompleteButton");
  // The dot goes out with the press, before the reward is collected.
  EXPECT_FALSE(RedPoint::IsOn(*Ui().taskButton));
  game.CollectReward();
  EXPECT_THAT(Treasures(), testing::AnyOf(2, 3));
  EXPECT_TRUE(game.Shows("任务: 2 / 17"));
  game.TapWhenReady("CloseButton");
  EXPECT_TRUE(RedPoint::IsOn(*Ui().taskButton)) << "the next task was done already";
  EXPECT_FALSE(GameTools::IsPause());
}

TEST(TaskTest, APanelThatIsOutOfDatePaysNothing) {
  Scenario game(R"({"CompletedTask": [0], "DailyData": {"cutDownTreeCount": 100}})");
  Game().ShowTask();
  // The second call leaves another panel for the same task. Once the first is paid and closed, the
  // other still has a button to press, but the index must stop at 1.
  Game().ShowTask();
  game.TapWhenReady("CompleteButton");
  game.CollectReward();
  const int paid = Treasures();
  game.TapWhenReady("CloseButton");
  game.TapWhenReady("CompleteButton");
  game.TapWhenReady("CloseButton");
  EXPECT_EQ(GameDataManager::curTaskIndex, 1);

  game.TapWhenReady("DailyTask");
  game.WaitUntil("the daily task to be ready", [&] { return game.CanPress("CompleteButton"); });
  // The day changes after the button has become ready, so the press comes from a panel that shows
  // yesterday's count.
  game.MoveWallClock(24 * 3600);
  game.Wait(1.1);
  game.TapOn("CompleteButton");
  game.Wait(1);
  EXPECT_TRUE(game.ShowsText("0 / 100"));
  EXPECT_EQ(GameDataManager::curDailyTaskIndex, 0);
  EXPECT_EQ(Treasures(), paid);
}

TEST(TaskTest, TheDailyRewardIsDoubleAndTheDayChangesAcrossARestart) {
  Scenario game(R"({"DailyData": {"cutDownTreeCount": 100}})");
  game.Wait(1);
  game.TapOn("DailyTask");
  game.TapWhenReady("CompleteButton");
  game.CollectReward();
  // A chain task pays 2 or 3 pieces, so the double is 4 or 6 and never 5.
  EXPECT_THAT(Treasures(), testing::AnyOf(4, 6));

  game.Reopen(60);
  EXPECT_EQ(GameDataManager::curDailyTaskIndex, 1);
  game.Reopen(24 * 3600);
  EXPECT_EQ(GameDataManager::curDailyTaskIndex, 0);
  EXPECT_EQ(GameDataManager::dailyData.cutDownTreeCount, 0);
}

TEST(TaskTest, ARewardIsPaidOnceHoweverItsPopupEnds) {
  // The popup is collected, closed, left alone for a second, or still up when the app reopens.
  // Each way must give 7 stone and a single call of the callback.
  const std::function<void(Scenario&)> endings[] = {
      [](Scenario& game) { game.CollectReward(); },
      [](Scenario& game) { game.TapWhenReady("Popup/CloseBtn"); },
      [](Scenario& game) { game.Wait(1); },
      [](Scenario&) {},
  };
  for (const auto& end : endings) {
    Scenario game;
    int completions = 0;
    Game().ShowTreasureResourcePanel({}, {{Stone, 7}}, [&completions] { ++completions; });
    end(game);
    game.Reopen();
    EXPECT_EQ(game.Stock(Stone), 7);
    EXPECT_EQ(completions, 1);
  }
}

}  // namespace

}  // namespace velmarin
