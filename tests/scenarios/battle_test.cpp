/*
 * Attacks the castle on island (-4, -2) and follows the battle to a win, a loss or a retreat,
 * checking what each leaves in the army, the stock and the save. WalkUpWith has to come first,
 * because it creates the game that the other helpers use. Attack then enters the arena, and
 * soldiers go out by a tap or a hold on their button. A soldier leaves the saved army when he
 * dies, not when he is sent out, so ArmySize measures the losses even in mid-battle.
 */
#include <gmock/gmock.h>

#include "actors/fighters/human_battle.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "support/scenario.h"
#include "ui/battle/human_battle_panel.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using ResourcesType::Iron;
using testing::IsEmpty;

// What two hours of recruiting bring a new barracks, at a middling mood.
constexpr auto kTwoHoursOfRecruits = R"({"0": 10, "1": 10, "2": 10, "3": 10})";

class BattleTest : public testing::Test {
 protected:
  void WalkUpWith(std::string_view army) {
    // The doubled braces come out of fmt as single ones, and the army is pasted in as a JSON
    // object.
    game.emplace(fmt::format(R"({{"PlayerArmy": {}, "PlayerData": {{"level": 20, "health": 2500}}}})", army));
    game->Visit(-4, -2);
    game->WalkTo({0, 0, -8});
    game->WalkTo({0, 0, 6});
  }

  void Attack() {
    game->TapWhenReady("Action/StartBattle");
    // The arena's instance alone is not enough to go by, since the loading screen may still be up.
    game->WaitUntil("the arena", [] { return HumanBattle::Instance && !Game().isShowLoading; });
  }

  void Hold(std::string_view kind) {
    const std::string button = fmt::format("Buttons/{}", kind);
    // The finger stays down while the soldiers stream out and is lifted only when the button's
    // count reads 0.
    game->Press(game->Widget(button).rect.Center());
    game->WaitUntil(
        "all to be out", [&] { return game->Widget(button + "/Count/Text").text == "0"; }, 2);
    game->Release();
  }

  static void Slay(const HumanGround::Humans& camp) {
    for (const Ref<Human>& soldier : camp) {
      // A Ref tests false once its soldier is gone, so those already cleared away are passed over.
      if (soldier) soldier->Die(HumanDieType::Battle);
    }
  }

  static int ArmySize() {
    int size = 0;
    for (const auto& [kind, count] : GameDataManager::army) size += count;
    return size;
  }

  void ExpectAWorkingIsland() {
    EXPECT_FALSE(HumanBattle::Instance);
    // A pause or a touch block left over from the battle would freeze the island, so both sets
    // must be empty before the walk is tried.
    EXPECT_THAT(GameTools::PauseId, IsEmpty());
    EXPECT_THAT(Ui().stopTouhId, IsEmpty());
    game->WalkTo({0, 0, -8});
    EXPECT_THAT(game->LoggedErrors(), IsEmpty());
  }

  // It is empty until WalkUpWith, because each test starts from a save with its own army.
  std::optional<Scenario> game;
};

TEST_F(BattleTest, TwoHoursOfRecruitsWinAndTheCastleComesBackStrongerAfterThreeHours) {
  WalkUpWith(kTwoHoursOfRecruits);
  Attack();
  const int enemies = HumanBattle::Instance->enemyCount;
  for (const char* kind : {"Guard", "Swordsman", "Archer", "Bomberman"}) Hold(kind);
  // Four kinds with 10 soldiers each make 40.
  EXPECT_EQ(HumanBattle::Instance->campA_Human.size(), 40);
  game->WaitUntil(
      "the end", [] { return HumanBattle::Instance->isEnd; }, 120);
  EXPECT_FALSE(game->CanPress("RetreatBtn"));

  game->TapWhenReady("Win/Popup/GetBtn");
  // This asks for the reward a second time after the button has paid it; the iron must stay at 5
  // and the wins at 1.
  Ui().humanBattlePanel->GetWinRes();
  EXPECT_EQ(game->Stock(Iron), 5);
  // This has to be a copy: the losses are needed again after the game has been reopened.
  const TotalGamePlayData statistics = GameDataManager::totalGamePlayData;
  EXPECT_EQ(statistics.winBattleCount, 1);
  EXPECT_EQ(statistics.battleKillEnemyCount, enemies);
  EXPECT_GT(statistics.battleKillPlayArmyCount, 0);
  game->Wait(1);
  EXPECT_TRUE(game->ShowsText("02:59:5"));
  EXPECT_FALSE(game->Shows("Action/StartBattle"));
  ExpectAWorkingIsland();

  // Three hours is the whole countdown seen above, so the castle can be attacked again at once.
  game->Reopen(3 * 3600);
  EXPECT_EQ(ArmySize(), 40 - statistics.battleKillPlayArmyCount);
  EXPECT_EQ(game->Stock(Iron), 5);
  // With 25 wins on record the garrison is three times as large as the first one.
  GameDataManager::totalGamePlayData.winBattleCount = 25;
  game->Visit(-4, -2);
  game->Place({0, 6});
  Attack();
  EXPECT_EQ(HumanBattle::Instance->enemyCount, 3 * enemies);
}

TEST_F(BattleTest, QuittingBeforeCollectingStillPaysTheReward) {
  WalkUpWith(R"({"2": 1})");
  Attack();
  // The win comes about without a tap on the reward button, so the next start has to pay it, and
  // the start after that must not pay again.
  Slay(HumanBattle::Instance->campB_Human);
  game->Reopen();
  EXPECT_EQ(game->Stock(Iron), 5);
  game->Reopen();
  EXPECT_EQ(game->Stock(Iron), 5);
}

TEST_F(BattleTest, ItIsLostWithTheLastSoldierAndCannotBeWonAfterThat) {
  WalkUpWith(R"({"2": 2})");
  Attack();
  game->TapOn("Buttons/Guard");
  game->WaitUntil("the first loss", [] { return ArmySize() == 1; });
  // One of the two guards is still in reserve, so losing the first does not end the battle.
  EXPECT_FALSE(HumanBattle::Instance->isEnd);
  game->TapOn("Buttons/Guard");
  EXPECT_FALSE(game->CanPress("Buttons/Guard"));
  game->WaitUntil("the end", [] { return HumanBattle::Instance->isEnd; });

  // The battle is already lost, so the enemies' deaths must neither count as a win nor start the
  // castle's countdown. That is why the attack button is still there below.
  Slay(HumanBattle::Instance->campB_Human);
  game->TapWhenReady("Fail/Popup/CloseBtn");
  EXPECT_EQ(GameDataManager::totalGamePlayData.winBattleCount, 0);
  EXPECT_EQ(GameDataManager::gameDateTime.lastBattleTime, kNever);
  EXPECT_EQ(game->Stock(Iron), 0);

  game->TapWhenReady("Action/StartBattle");
  EXPECT_TRUE(game->ShowsText("没有士兵，无法战斗"));
  game->TapWhenReady("Popup/CloseBtn");
  ExpectAWorkingIsland();
  game->Reopen();
  EXPECT_THAT(GameDataManager::army, IsEmpty());
}

TEST_F(BattleTest, ARetreatUnderFireKeepsTheLivingAndTheCastleCanBeAttackedAgain) {
  WalkUpWith(kTwoHoursOfRecruits);
  Attack();
  Hold("Archer");
  game->TapOn("RetreatBtn");
  EXPECT_TRUE(GameTools::IsPause());
  game->TapWhenReady("NoBtn");
  // The retreat should come at the worst moment, with soldiers already lost and an arrow still on
  // its way.
  game->WaitUntil("a loss with arrows in the air", [&] {
    return ArmySize() < 40 && std::ranges::any_of(game->All<Arrow>(), &Arrow::readyToFly);
  });

  game->TapOn("RetreatBtn");
  // This is counted while the question has the game paused; the second after the retreat must not
  // cost another soldier.
  const int living = ArmySize();
  game->TapWhenReady("YesBtn");
  game->Wait(1);
  EXPECT_EQ(ArmySize(), living);

  Attack();
  // Only archers went out, so the 30 soldiers of the other kinds are untouched and the losses are
  // all archers: with 37 living, the button shows 7.
  EXPECT_EQ(game->Widget("Buttons/Archer/Count/Text").text, std::to_string(living - 30));
  EXPECT_EQ(game->Widget("Army/Count").text, "0");
  game->TapOn("RetreatBtn");
  game->TapWhenReady("YesBtn");
  ExpectAWorkingIsland();
  game->Visit(0, 0);
  // Once the robot is on another island, the arena's asset must have no open load left.
  EXPECT_EQ(GameTools::TryGetValue(Assets::OpenLoads(), "HumanBattle"), 0);
}

}  // namespace
}  // namespace velmarin
