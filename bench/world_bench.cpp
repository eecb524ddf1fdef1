#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string>
#include <string_view>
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
constexpr double kMostResidentMegabytes = 100;
// Pages that the allocator has touched once stay resident, so the first visits to the larger islands show.
constexpr double kResidentNoiseMegabytes = 1;
constexpr const char* kHardyPlayer = R"({"PlayerData": {"level": 50, "health": 5500}})";

int DrawCalls(Harness& game) {
  game.Draw();
  return Renderer::Stats().drawCalls;
}

double HeapKilobytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

// What the process holds in memory, less the pages of the graphics driver's libraries. The game never draws
// here, so the driver holds no textures or buffers of its own.
double ResidentMegabytes() {
  constexpr std::array<std::string_view, 5> kDriverLibraries{"/dri/", "libLLVM", "libgallium", "libglapi",
                                                             "_mesa"};
  std::ifstream maps("/proc/self/smaps");
  double kilobytes = 0;
  bool isDriver = false;
  for (std::string line; std::getline(maps, line);) {
    if (line.starts_with("Rss:")) {
      if (!isDriver) kilobytes += std::stod(line.substr(4));
    } else if (std::isxdigit(static_cast<unsigned char>(line.front())) && line.find(':') > line.find(' ')) {
      isDriver = std::ranges::any_of(kDriverLibraries,
                                     [&](std::string_view name) { return line.find(name) != line.npos; });
    }
  }
  return kilobytes / 1024;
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

// In a process of its own that never draws, so that nothing that other benches drew is held, and the
// graphics driver holds no textures or buffers.
const Bench kMemory(
    "travel",
    [](Report& report) {
      Scenario game(kHardyPlayer);
      std::vector<Vec3Int> route;
      for (const auto& [index, island] : Game().islandPrefabDic) route.push_back(index);

      // With twelve islands, the 20th and the 200th change lead to the same one.
      double early = 0;
      double earlyResident = 0;
      int earlyObjects = 0;
      for (int change = 1; change <= 200; ++change) {
        Arrive(game, route[change % route.size()]);
        game.ClearLog();
        if (change != 20) continue;
        early = HeapKilobytes();
        earlyResident = ResidentMegabytes();
        earlyObjects = Scene::ObjectCount();
      }
      report.AtMost("resident memory less the graphics driver's libraries, after 20 islands", earlyResident,
                    kMostResidentMegabytes, "MB");
      report.AtMost("  its growth by the 200th", ResidentMegabytes() - earlyResident, kResidentNoiseMegabytes,
                    "MB");
      report.Note("  of which the heap, after 20", early, "KB");
      report.AtMost("  the heap's growth by the 200th", HeapKilobytes() - early, kHeapNoiseKilobytes, "KB");
      report.Note("objects gained by then", Scene::ObjectCount() - earlyObjects);
    },
    Bench::Process::Own);

}  // namespace

}  // namespace velmarin
