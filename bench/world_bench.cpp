#include <algorithm>
#include <vector>

#include <malloc.h>

#include "bench.h"
#include "control/game_control.h"
#include "engine/render/renderer.h"
#include "support/scenario.h"
#include "world/island_generator.h"
#include "world/map/hex_layout.h"
#include "world/map/map_camera_control.h"
#include "world/map/world_grid.h"

namespace velmarin {
namespace {

constexpr int kMostDrawCalls = 120;
// What the allocator and the save's own text vary by, from one moment to the next.
constexpr double kHeapNoiseKilobytes = 64;
constexpr const char* kHardyPlayer = R"({"PlayerData": {"level": 50, "health": 5500}})";

int DrawCalls(Harness& game) {
  game.Draw();
  return Renderer::Stats().drawCalls;
}

double HeapKilobytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

void Arrive(Scenario& game, Vec3Int index) {
  game.Visit(index.x, index.z);
  while (game.CanPress("Popup/CloseBtn")) game.TapOn("Popup/CloseBtn");
}

const Bench kDrawing("islands", [](Report& report) {
  Scenario game(kHardyPlayer);
  for (const auto& [index, island] : Game().islandPrefabDic) {
    Arrive(game, index);
    report.AtMost("draw calls on arriving at " + island->object.name, DrawCalls(game), kMostDrawCalls);
  }

  WorldGrid::SetAllVisable();
  Game().ShowMap();
  auto& camera = Game().mapCamera->Require<MapCameraControl>();
  int most = 0;
  for (const auto& [index, island] : Game().islandPrefabDic) {
    camera.targetPositon = hex::OffsetOf(index) + camera.offset;
    game.Wait(1);
    most = std::max(most, DrawCalls(game));
  }
  report.AtMost("draw calls on the whole map revealed, worst view", most, kMostDrawCalls);
});

const Bench kMemory("travel", [](Report& report) {
  Scenario game(kHardyPlayer);
  std::vector<Vec3Int> route;
  for (const auto& [index, island] : Game().islandPrefabDic) route.push_back(index);

  // With twelve islands, the 20th and the 200th change lead to the same one.
  double early = 0;
  int earlyObjects = 0;
  for (int change = 1; change <= 200; ++change) {
    Arrive(game, route[change % route.size()]);
    game.ClearLog();
    if (change != 20) continue;
    early = HeapKilobytes();
    earlyObjects = Scene::ObjectCount();
  }
  report.Note("heap after 20 island changes", early, "KB");
  report.AtMost("its growth by the 200th", HeapKilobytes() - early, kHeapNoiseKilobytes, "KB");
  report.Note("objects gained by then", Scene::ObjectCount() - earlyObjects);
});

}  // namespace

}  // namespace velmarin
