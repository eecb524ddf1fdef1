/*
 * Walks a player through one game, first clear of the trees and then among them, and reports
 * allocations, update times and draw calls. The order matters: the warm-up laps come before the
 * allocation count, and the felling, which changes the island, comes after it. The last row leaves
 * for another island and times the way back.
 */
#include <algorithm>
#include <vector>

#include "bench.h"
#include "engine/render/renderer.h"
#include "support/scenario.h"

namespace velmarin {
namespace {

const Bench kBench("felling", [](Report& report) {
  Scenario game(
      R"({"MapTileData": {"0,0,0": {"visableDistance": 0, "level": 20}}, "PlayerData": {"level": 20}})");

  // Up and down the path, clear of the trees, until every buffer has its size.
  const auto pace = [&game](const Action& frame) {
    for (const float direction : {1, -1}) {
      game.Stick({0, direction});
      for (int i = 0; i < 60; ++i) frame();
    }
  };
  // Two uncounted laps of 120 frames each, then one that is counted.
  for (int i = 0; i < 2; ++i) pace([&] { game.Frames(1); });
  std::vector<double> allocations;
  // The count is finished before push_back runs, so growth of this vector isn't part of it.
  pace([&] { allocations.push_back(AllocationsIn([&] { game.Frames(1); })); });
  report.AtMost("allocations in a frame of plain walking, median", Percentile(allocations, 50), 0);

  std::vector<double> steps;
  int mostDrawCalls = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    // Through the nearest tree and out on the other side, round and round.
    const Vec3 around = Euler(0, frame * 3.0f, 0) * kForward * 3.0f;
    game.WalkToward(game.NearestTree().Position() + around);
    steps.push_back(game.LastStepMilliseconds());
    if (game.CanPress("Popup/GetButton")) game.CollectReward();
    if (game.CanPress("Popup/closeBtn")) game.TapOn("Popup/closeBtn");
    // 2,400 frames give 20 drawn views. Drawing in all of them would only lengthen the run, as the
    // update times are taken separately.
    if (frame % 120 != 0) continue;
    game.Draw();
    mostDrawCalls = std::max(mostDrawCalls, Renderer::Stats().drawCalls);
  }
  report.Note("wood gathered meanwhile", game.Stock(ResourcesType::Wood));
  report.AtMost("update while felling, median", Percentile(steps, 50), 0.5, "ms");
  report.AtMost("update while felling, 99th percentile", Percentile(steps, 99), 2, "ms");
  report.AtMost("draw calls while felling", mostDrawCalls, 80);

  // Moves away first, so that the timed Enter is a real change of island.
  game.Visit(2, -2);
  report.AtMost("entering the home island", Milliseconds([&] { game.Enter({0, 0, 0}); }), 50, "ms");
});

}  // namespace

}  // namespace velmarin
