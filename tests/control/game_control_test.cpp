/*
 * Drives whole games through Scenario to check stock, island levels, saving, recovery at start-up,
 * pauses and triggers. The tests call Game() or Ui() directly or tap on the screen, let time pass
 * with Wait or Frames, and then read the screen or the stored data. Much of what is tested happens
 * over time, so the lengths of the waits matter as much as the calls.
 */
#include "control/game_control.h"

#include <limits>

#include <gmock/gmock.h>

#include "actors/interaction.h"
#include "core/build_settings.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/storage/file_cipher.h"
#include "support/refusing_disk.h"
#include "support/scenario.h"
#include "ui/ui_manager.h"
#include "world/island_generator.h"

namespace velmarin {
namespace {

using enum ResourcesType;
using testing::ElementsAre;

TEST(EconomyTest, AFramesChangesShowAsOneAndTheStockStaysWithinItsLimits) {
  Scenario game;
  for (const int change : {3, 3, -5}) Game().AddGameResource(Stone, change, true);
  game.Frames(30);
  EXPECT_TRUE(game.Shows("+1"));
  // The record counts only what came in, 3 + 3, and the 5 that were spent do not lower it.
  EXPECT_EQ(GameDataManager::gameResourcesRecord[Stone], 6);
  EXPECT_EQ(GameDataManager::everydayResourceRecord[20260302][Stone], 6);

  const std::vector<GameResourceItem> listedTwice{{Stone, 1}, {Stone, 1}};
  // Each entry alone is covered by the stock of 1, but together they ask for 2, so the payment is
  // refused and nothing is taken.
  EXPECT_FALSE(Game().Pay(listedTwice));
  EXPECT_EQ(game.Stock(Stone), 1);
  Game().AddGameResource(Stone, std::numeric_limits<int>::max(), true);
  EXPECT_EQ(game.Stock(Stone), std::numeric_limits<int>::max());
  Game().AddGameResource(Iron, -10, true);
  EXPECT_EQ(game.Stock(Iron), 0);
}

// The starting levels of islands.json are 0, 1, 1, 2, 2, 3, 3, 3, 4, 5, 5 and 6.
TEST(IslandLevelsTest, APlayerLevelCountsTheIslandsThatStartAtItOrBelow) {
  const Scenario game;
  // Level 2 counts the starts 0, 1, 1, 2 and 2, which makes 5; a level below the lowest start
  // gives 0 and one above the highest gives 12.
  for (const auto& [level, count] :
       {std::pair{-1, 0}, {0, 1}, {1, 3}, {2, 5}, {3, 8}, {4, 9}, {5, 11}, {6, 12}, {40, 12}}) {
    EXPECT_EQ(Game().GetPlayerMaxLevelPoint(level), count) << "at level " << level;
  }
}

TEST(DebouncedSavesTest, ABurstCostsTwoSavesAndTheBackgroundFlushesWhatWaits) {
  Scenario game;
  game.Wait(6);
  game.ClearLog();
  for (int i = 0; i < 10; ++i) {
    Game().AddGameResource(Wood, 1, true);
    game.Wait(0.3);
  }
  // The burst lasts 3 seconds in steps of 0.3: one save has run by its end, and the second picks
  // up the rest.
  EXPECT_EQ(game.CountLogged("SaveGameResources"), 1);
  game.Wait(3);
  EXPECT_EQ(game.CountLogged("SaveGameResources"), 2);

  Game().AddGameResource(Wood, 1, true);
  game.Away(0);
  // No time is allowed between the last change and the kill, so the eleventh Wood survives only if
  // going to the background has written it.
  game.Kill();
  game.Launch();
  game.WaitForIsland();
  EXPECT_EQ(game.Stock(Wood), 11);
}

TEST(StartUpTest, EveryRunStartsAtHomeAndFollowsAChangedStartingLevel) {
  const Scenario game(R"({"LastStayIsland": [2, 0, -2], "MapTileData": {
      "0,0,0": {"visableDistance": 0},
      "2,0,3": {"index": [2, 0, 3], "origLevel": 2, "level": 5},
      "2,0,-2": {"index": [2, 0, -2], "origLevel": 9, "level": 3},
      "0,0,2": {"index": [0, 0, 2], "origLevel": 0, "level": 2}}})");
  EXPECT_EQ(Game().curIsland->mapIndex, kBirthIsland);
  // The recorded gain of 3 over a start of 2 is kept on a start of 4: 4 + 3 = 7.
  EXPECT_EQ((GameDataManager::mapTileDataDic[{2, 0, 3}].level), 7);
  EXPECT_EQ((GameDataManager::mapTileDataDic[{2, 0, -2}].level), 0);
  EXPECT_EQ((GameDataManager::mapTileDataDic[{0, 0, 2}].level), 2);
}

// Also in a folder that refuses every change from the launch on, which leaves a damaged copy where it was.
TEST(StartUpTest, ThePlayerIsToldWhatBecameOfAFileThatCouldNotBeRead) {
  enum class Harm { Cut, Nest, Lose };
  struct Case {
    Harm harm;
    std::vector<std::string> files;
    std::string news;
    std::optional<int> refusal;
  };
  const Case cases[] = {
      {Harm::Cut, {"GameData.ovk"}, "有一份存档无法读取，已为你另行保留\n游戏将从最近可用的进度继续"},
      {Harm::Cut,
       {"GameData.ovk", "GameData.ovk.previous"},
       "存档及其备份都无法读取，已为你另行保留\n游戏将重新开始"},
      {Harm::Cut,
       {"GameSetting.ovk", "GameSetting.ovk.previous"},
       "设置无法读取，已为你另行保留\n设置已恢复默认"},
      {Harm::Nest, {"GameData.ovk"}, "有一份存档无法读取，已为你另行保留\n游戏将从最近可用的进度继续"},
      {Harm::Nest, {"GameSetting.ovk"}, "有一份设置无法读取，已为你另行保留\n将使用最近可用的设置"},
      {Harm::Lose, {"GameData.ovk"}, "找不到最新的存档\n游戏将从最近可用的进度继续"},
      {Harm::Lose, {"GameSetting.ovk"}, "找不到最新的设置\n将使用最近可用的设置"},
      {Harm::Cut,
       {"GameData.ovk"},
       "有一份存档无法读取\n游戏将从最近可用的进度继续\n没有写入权限，游戏进度未能保存\n之后会自动再试",
       EROFS},
  };
  for (const Case& damage : cases) {
    SCOPED_TRACE(damage.news);
    RefusingDisk disk;
    Scenario game("{}", {.disk = &disk});
    // resize_file throws on a missing file, so this first run must leave behind the .previous
    // copies that some cases cut.
    game.Reopen();
    game.Quit();
    for (const std::string& name : damage.files) {
      const std::filesystem::path file = game.DataFolder() / name;
      if (damage.harm == Harm::Cut) std::filesystem::resize_file(file, 40);
      if (damage.harm == Harm::Lose) std::filesystem::remove(file);
      if (damage.harm == Harm::Nest) {
        // Deep enough to overflow the stack of a reader that went down them.
        const bool isSave = name.starts_with("GameData");
        const std::string opening = isSave ? "[" : "{\"a\":";
        const int depth = isSave ? 100'000 : 200'000;
        std::string text = "{\"x\":";
        for (int i = 0; i < depth; ++i) text += opening;
        text += std::string(depth, isSave ? ']' : '}') + "}";
        const BuildSettings& settings = BuildSettings::Current();
        // Sealed with the password from the build settings, the file can still be opened, and the
        // trouble is met only in reading the text.
        const FileCipher cipher(isSave ? settings.savePassword : settings.settingPassword);
        ASSERT_TRUE(Disk::Device().Write(file, *cipher.Seal(text)));
      }
    }
    disk.refusal = damage.refusal;
    game.Launch();
    game.WaitForIsland();
    EXPECT_TRUE(game.ShowsText(damage.news)) << game.ScreenText();
    EXPECT_EQ(game.ShowsText("存档"), damage.news.find("存档") != std::string::npos);
    // A copy set aside needs a file that still exists and a folder that accepts changes.
    EXPECT_EQ(Disk::Exists(game.DataFolder() / (damage.files[0] + ".damaged-1")),
              damage.harm != Harm::Lose && !damage.refusal);
  }
}

TEST(UiManagerTest, PausesAndTouchBlocksAreCountedAndMessagesQueue) {
  Scenario game;
  Ui().ShowTips("一", {}, {}, true);
  Ui().ShowTips("二", {}, {}, true);
  game.TapWhenReady("Popup/CloseBtn");
  // The second tip holds a pause of its own, so closing the first does not end it.
  EXPECT_TRUE(GameTools::IsPause());
  game.TapWhenReady("Popup/CloseBtn");
  EXPECT_FALSE(GameTools::IsPause());

  Ui().StopTouch("Battle");
  Ui().StopTouch("Battle");
  Ui().ResumeTouch("Battle");
  EXPECT_FALSE(game.CanPress("Task"));
  Ui().ResumeTouch("Battle");
  EXPECT_TRUE(game.CanPress("Task"));

  for (const char* message : {"甲", "乙"}) Ui().ShowLittleFloatText(message);
  game.Wait(0.5);
  EXPECT_TRUE(game.Shows("甲"));
  EXPECT_FALSE(game.Shows("乙"));

  // A pause holds up the queue, and keeps a banner standing.
  Ui().ShowFloatText("丙");
  GameTools::GamePause("Test");
  game.Wait(1);
  EXPECT_FALSE(game.Shows("乙"));
  game.Wait(4);
  GameTools::GameResume("Test");
  game.Wait(0.5);
  EXPECT_TRUE(game.Shows("乙"));
  EXPECT_TRUE(game.Shows("丙"));
  // The banner outlasts 5 paused seconds, yet goes within 3.5 seconds of the resume, so its time
  // runs only outside a pause.
  game.Wait(3);
  EXPECT_FALSE(game.Shows("丙"));
}

TEST(InteractionTest, AnExclusiveTriggerForcesOutOnlyOneThatTheRobotIsStillInAndDoesSoFirst) {
  Scenario game;
  std::vector<std::string> events;
  const auto addZone = [&](const std::string& name) -> Interaction& {
    auto& zone = Object::Create(name).SetPosition(game.RobotPosition()).Add<Interaction>();
    zone.isOnly = true;
    // The name is captured by value, as the listener is called after addZone has returned.
    zone.OnPlayerEnter.Listen([&events, name] { events.push_back("enter " + name); });
    zone.OnPlayerExit.Listen([&events, name] { events.push_back("exit " + name); });
    return zone;
  };
  Interaction& first = addZone("a");
  game.Wait(1);
  first.SetEnabled(false);
  addZone("b");
  game.Wait(1);
  // Called directly, without a wait, so "exit b" must be sent within this very call, before "enter
  // c".
  addZone("c").Enter();
  EXPECT_THAT(events, ElementsAre("enter a", "exit a", "enter b", "exit b", "enter c"));
}

}  // namespace

}  // namespace velmarin
