// A battle at its thickest, with as many of each of the four kinds on both sides.
#include <algorithm>
#include <vector>

#include "actors/fighters/human_battle.h"
#include "bench.h"
#include "buildings/castle.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "engine/render/renderer.h"
#include "support/scenario.h"

namespace velmarin {
namespace {

struct Figures {
  double milliseconds = 0;
  int drawCalls = 0;
};

// Plays one battle in a game of its own and returns the two figures that are judged by the caller.
// The rest is noted here, while the game and its HumanBattle still exist.
Figures Fight(Report& report, int soldiers) {
  using enum HumanType;
  // The division drops a remainder, so pass a multiple of 4: 100 gives 25 of each kind, 400 gives
  // 100.
  const int each = soldiers / 4;
  Scenario game;
  game.Visit(-4, -2);
  // The inner assignment runs first, so both sides get the same list.
  game.First<Castle>().enemy =
      GameDataManager::army = {{Archer, each}, {Bomberman, each}, {Guard, each}, {Swordsman, each}};
  Game().StartBattle();
  game.WaitForIsland();
  // One soldier of each kind per frame, so 100 soldiers take 25 frames, none of which are timed.
  for (int i = 0; i < each; ++i) {
    for (const auto& [kind, count] : GameDataManager::army) HumanBattle::Instance->SetPlayerHuman(kind, {});
    game.Frames(1);
  }

  // The charge and the first clash. The larger battle thins out faster, so the survivors are reported too.
  constexpr int kFrames = 6 * 60;
  Figures figures;
  std::vector<double> steps;
  for (int frame = 1; frame <= kFrames; ++frame) {
    game.Frames(1);
    steps.push_back(game.LastStepMilliseconds());
    // Draw calls are sampled after frames 60, 120 and so on up to 360, six views in all.
    if (frame % 60 != 0) continue;
    game.Draw();
    figures.drawCalls = std::max(figures.drawCalls, Renderer::Stats().drawCalls);
  }
  figures.milliseconds = Percentile(steps, 50);
  const std::string battle = fmt::format("{0} against {0}", soldiers);
  report.Note(battle + ": alive at the end",
              HumanBattle::Instance->armyCount + HumanBattle::Instance->enemyCount);
  report.Note(battle + ": update, 99th percentile", Percentile(steps, 99), "ms");
  return figures;
}

const Bench kBench("battle", [](Report& report) {
  const Figures small = Fight(report, 100);
  report.AtMost("100 against 100: update, median", small.milliseconds, 2, "ms");
  report.AtMost("100 against 100: draw calls", small.drawCalls, 120);
  const Figures large = Fight(report, 400);
  report.Note("400 against 400: update, median", large.milliseconds, "ms");
  // Four times the soldiers may cost up to 5 times as much: 1.2 ms allows 6 ms. Work that grew
  // with the square would come to 16 times.
  report.AtMost("  against that of 100", large.milliseconds / small.milliseconds, 5, "×");
});

}  // namespace
}  // namespace velmarin
