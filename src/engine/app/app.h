// One run of the game: its launch, its frames and its end.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/math/math.h"
#include "engine/storage/disk.h"
#include "engine/time/environment.h"

namespace velmarin {

struct Bitmap;

struct AppOptions {
  std::string name;
  std::string version;
  // Where the player's files are kept.
  std::filesystem::path dataFolder;
  // Where the packaged files are; beside the program when empty.
  std::filesystem::path assetFolder;
  // Without a window the game runs all the same, and draws offscreen when it is asked to.
  bool hasWindow = false;
  Vec2Int screenSize{540, 960};
  // The pixels that a notch or a system bar covers.
  int topInset = 0;
  int bottomInset = 0;
  // Stands in for the device's clocks and entropy when set.
  Environment* environment = nullptr;
  // Where the player's files are written. A test puts one that refuses in its place.
  Disk* disk = &Disk::Device();
};

// Only one exists at a time. Game code uses the static half.
class App {
 public:
  explicit App(AppOptions options);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  // Plays in the window until the player quits.
  void Run();

  // The pieces of Run, for a program that drives the game itself.
  // Moves the game on by one frame, without drawing it.
  void Step();
  void Draw();
  // Draws, and returns the picture.
  Bitmap Capture();
  void Resize(Vec2Int screenSize);
  void SetInBackground(bool inBackground);
  void SetFocused(bool focused);
  // Raises onQuit, once. The destructor does not: without this, the run ends as if the process were killed.
  void Quit();
  // From now on SIGTERM and SIGINT request a quit, and interrupt a read that is waiting.
  static void QuitOnSignals();

  static const AppOptions& Options();
  // In pixels. Screen points start at the bottom left.
  static Vec2 ScreenSize();

  // The app quits when this frame is over.
  static void RequestQuit();
  static bool IsQuitRequested();

  // Frames per second; 0 or less for the default of 60.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int rate);
  static void SetVSync(bool enabled);
  static void KeepScreenAwake(bool awake);

  // Makes the OpenGL context if there is none yet; it lasts until after every PerRun value is destroyed.
  // Engine code that uses OpenGL outside Draw calls this first.
  static void RequireGraphics();

  // Raised with true when the app goes to the background, and with false when it returns.
  static inline Event<bool>& onPause = PerRun<Event<bool>>();
  static inline Event<bool>& onFocus = PerRun<Event<bool>>();
  static inline Event<>& onQuit = PerRun<Event<>>();

 private:
  bool isInBackground_ = false;
  bool isFocused_ = true;
  bool hasQuit_ = false;
};

}  // namespace velmarin
