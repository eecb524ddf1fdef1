// The real game, without a window and on a clock of its own: for scenario tests, the driver and the
// benchmarks.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "support/manual_environment.h"
#include "support/temp_folder.h"

namespace velmarin {

// What the harness throws when it cannot do as it is told. In a test, that is a failure with this message.
struct HarnessError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct HarnessOptions {
  // A temporary folder when empty.
  std::filesystem::path dataFolder;
  Vec2Int screenSize{540, 960};
  int topInset = 0;
  int bottomInset = 0;
  DateTime clock = ManualEnvironment::kDefaultClock;
  std::int64_t seed = 1;
  // A JSON object of save keys, which replace those of the save before the first launch.
  std::string state;
  // Overrides of build settings, by name.
  std::map<std::string, std::string> settings;
  // Runs at each launch, once the content is registered and before the first frame.
  Action beforeStart;
  // Also writes the game's log to standard error.
  bool echoesLog = false;
  // Where the player's files are written.
  Disk* disk = &Disk::Device();
};

// Screen points are the engine's: pixels from the bottom left.
class Harness {
 public:
  static constexpr double kFrame = 1.0 / 60;

  struct LogLine {
    Log::Level level;
    std::string text;
  };

  // Launches the game, which then shows its logo.
  explicit Harness(HarnessOptions options = {});
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;
  ~Harness();

  // The life of the app. The data folder and the clocks carry on from one launch to the next.
  void Launch();
  void Quit();
  // Ends the game without warning, as when the system kills it.
  void Kill();
  // Quits, lets the wall clock run, and launches again.
  void Restart(double secondsClosed = 0);
  // To the background and back. The wall clock may also be moved backwards.
  void Away(double seconds);
  void MoveWallClock(double seconds) { environment_.MoveWallClock(seconds); }
  // False after a quit, also one that the game chose.
  bool IsRunning() const { return app_ != nullptr; }
  const std::filesystem::path& DataFolder() const { return options_.dataFolder; }

  // Time. Nothing is drawn.
  void Frames(int count);
  void Wait(double seconds);
  // At the pace of the machine's clock, for work with a server.
  void Sleep(double seconds);
  // Fails, naming `what`, if the condition does not come to hold in time.
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds = 30);
  void SleepUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds = 30);
  // Waits for the logo to give way, and for the main scene's first frames.
  void PassLogo();

  // Touches and keys, which take the same path as the player's. Each runs a frame; a tap runs a few.
  void Press(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Release(int finger = 0);
  void Tap(Vec2 point, int finger = 0);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.25);
  void SetKey(Key key, bool isDown);

  // The interface. A widget is named by its whole text or by the end of its path, such as "Popup/Close".
  std::optional<VisibleWidget> FindWidget(std::string_view pathOrText) const;
  VisibleWidget Widget(std::string_view pathOrText) const;
  bool Shows(std::string_view pathOrText) const { return FindWidget(pathOrText).has_value(); }
  bool CanPress(std::string_view pathOrText) const;
  // Whether any text on the screen holds `part`; and all of those texts, each on a new line.
  bool ShowsText(std::string_view part) const;
  std::string ScreenText() const;
  // With a real touch. Fails unless that would reach the widget and work it.
  void TapOn(std::string_view pathOrText);
  void TapWhenReady(std::string_view pathOrText, double limitSeconds = 10);
  // Into the field that is being edited, and ends the edit.
  void Type(const std::string& text);
  // Holds the joystick with a finger of its own; zero lets go.
  void Stick(Vec2 direction);

  // The active objects with that tag, or with a component of that class or of one derived from it.
  std::vector<Object*> Find(std::string_view tagOrClass) const;
  // The components of a class on active objects. First fails when there is none.
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> all;
    Scene::ForEachActive([&all](Object& object) {
      if (T* found = object.Get<T>()) all.push_back(found);
    });
    return all;
  }
  template <class T>
  T& First() const {
    const std::vector<T*> all = All<T>();
    if (all.empty()) throw HarnessError(fmt::format("no active object has a {}", typeid(T).name()));
    return *all.front();
  }
  Vec2 ScreenPointOf(Vec3 position) const;

  // Steers the robot in a straight line with the joystick, and lets go within `reach` of the goal.
  void WalkTo(Vec3 goal, float reach = 1, double limitSeconds = 30);
  // One frame of that; the stick stays held.
  void WalkToward(Vec3 goal);

  // Shortcuts, which a test that claims to play as a player does not take. Entering returns with the loading
  // panel still up.
  void Enter(Vec3Int mapIndex);
  void Place(Vec2 groundPoint);

  // The picture.
  void Resize(Vec2Int screenSize);
  void Draw();
  Bitmap Capture();
  void Shot(const std::filesystem::path& pngFile);
  // How long the last frame took to step, on the machine's clock.
  double LastStepMilliseconds() const { return lastStepMilliseconds_; }

  // The log, since the harness was made.
  const std::vector<LogLine>& LogLines() const { return log_; }
  // How many lines hold `text`.
  int CountLogged(std::string_view text) const;
  std::vector<std::string> LoggedErrors() const;
  void ClearLog() { log_.clear(); }

 private:
  static constexpr int kStickFinger = 9;

  App& RunningApp();
  void RepeatUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds,
                   const Action& passFrame);
  void Prepare();
  void Touch(int finger, PointerPhase phase, Vec2 point);

  HarnessOptions options_;
  std::optional<TempFolder> tempFolder_;
  ManualEnvironment environment_;
  std::vector<LogLine> log_;
  std::map<int, Vec2> fingers_;
  double lastStepMilliseconds_ = 0;
  std::unique_ptr<App> app_;
};

}  // namespace velmarin
