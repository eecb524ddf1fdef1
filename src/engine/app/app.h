// One run of the game: its launch, its frames and its end.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/math/math.h"
#include "engine/time/environment.h"

namespace velmarin {

struct AppOptions {
  std::string version;
  // Where the player's files are kept.
  std::filesystem::path dataFolder;
  // Where the packaged files are; beside the program when empty.
  std::filesystem::path assetFolder;
  Vec2Int screenSize{540, 960};
  // Stands in for the device's clocks and entropy when set.
  Environment* environment = nullptr;
};

// Only one exists at a time. Game code uses the static half.
class App {
 public:
  explicit App(AppOptions options);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  // Moves the game on by one frame, without drawing it.
  void Step();

  static const AppOptions& Options();
  // In pixels. Screen points start at the bottom left.
  static Vec2 ScreenSize();

  // Raised with true when the app goes to the background, and with false when it returns.
  static inline Event<bool>& onPause = PerRun<Event<bool>>();
  static inline Event<bool>& onFocus = PerRun<Event<bool>>();
  static inline Event<>& onQuit = PerRun<Event<>>();
};

}  // namespace velmarin
