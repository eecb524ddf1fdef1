// The game as a whole. Models are made once in a process, so these rows tell of a cold start only while no
// other bench has played before them: keep this file's name early in the alphabet.
#include <algorithm>
#include <vector>

#include <sys/resource.h>

#include "bench.h"
#include "control/game_control.h"
#include "engine/render/renderer.h"
#include "support/armed_scenario.h"

namespace velmarin {
namespace {

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// The frame times of ten seconds of burning a way through the island's trees.
std::vector<double> BurnTrees(ArmedScenario& game) {
  const auto closePopups = [&game] {
    for (const char* button : {"Popup/GetButton", "Popup/CloseBtn", "Popup/closeBtn"}) {
      while (game.CanPress(button)) game.TapOn(button);
    }
  };
  game.Wait(2);
  closePopups();
  ArmedScenario::Player().SetFlamethrower();
  ArmedScenario::Player().weaponTimeTemp = 11;
  ArmedScenario::Player().StartWeapon();
  std::vector<double> steps;
  for (int frame = 0; frame < 600; ++frame) {
    closePopups();
    if (Time::Scale() == 0) {
      game.Frames(1);
      continue;
    }
    game.WalkToward(game.NearestTree().Position());
    steps.push_back(game.LastStepMilliseconds());
  }
  game.Stick({});
  return steps;
}

const Bench kBench("app", [](Report& report) {
  std::optional<ArmedScenario> game;
  const double launch =
      Milliseconds([&] { game.emplace(R"({"PlayerData": {"level": 6, "health": 1100}})"); });
  report.AtMost("work from launch to the main scene, undrawn", launch, 500, "ms");
  report.Note("  its first drawn frame, with the shaders", Milliseconds([&] { game->Capture(); }), "ms");

  double slowestEntry = 0;
  double median = 0;
  double tail = 0;
  int triangles = 0;
  for (const auto& island : Game().islandPrefabDic) {
    slowestEntry = std::max(slowestEntry, Milliseconds([&] { game->Enter(island.first); }));
    game->WaitForIsland();
    const std::vector<double> steps = BurnTrees(*game);
    median = std::max(median, Percentile(steps, 50));
    tail = std::max(tail, Percentile(steps, 99));
    game->Draw();
    triangles = std::max(triangles, Renderer::Stats().triangles);
  }
  report.AtMost("entering an island for the first time, slowest", slowestEntry, 50, "ms");
  report.AtMost("update with the flamethrower, busiest island, median", median, 1, "ms");
  report.AtMost("  99th percentile", tail, 3, "ms");
  report.AtMost("triangles in one view of each island, most", triangles, 200'000);
  report.Note("peak memory by then, the graphics driver's included", PeakResidentMegabytes(), "MB");
});

}  // namespace

}  // namespace velmarin
