/*
 * Runs the game in the calling process one step at a time: Frames passes a sixtieth of a second in
 * the environment and then steps the app, so game time moves only when a caller asks. Waits,
 * touches, keys and drags all come down to Frames, which also ends the app once the game asks to
 * quit. fingers_ records which fingers are down, so that impossible touches throw, and it is
 * emptied when the app ends or goes to the background. Options, log and environment outlive the
 * app, so Launch can follow Quit or Kill on the same data folder.
 */
#include "support/harness.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "app/launch.h"
#include "content/scenes/logo.h"
#include "core/build_settings.h"
#include "core/game_data_manager.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene.h"

namespace velmarin {
namespace {

using MachineClock = std::chrono::steady_clock;

constexpr int kTapFrames = 2;
constexpr int kSettlingFrames = 5;

// Rounds to the nearest frame: 0.25 s gives 15 frames, and less than half a frame gives none.
int FramesIn(double seconds) { return ToCount(std::round(seconds / Harness::kFrame)); }

}  // namespace

Harness::Harness(HarnessOptions options)
    : options_(std::move(options)), environment_(options_.clock, options_.seed) {
  // The path is written back into the options, so a relaunch finds the same temporary folder
  // instead of making another.
  if (options_.dataFolder.empty()) options_.dataFolder = tempFolder_.emplace().Path();
  std::filesystem::create_directories(options_.dataFolder);
  Launch();
}

Harness::~Harness() { Quit(); }

void Harness::Launch() {
  if (app_) throw HarnessError("the game is already running");
  // Set before the game is launched, so that the lines logged during the launch are kept too.
  Log::SetSink([this](Log::Level level, std::string_view text) {
    log_.push_back({level, std::string(text)});
    if (options_.echoesLog) Log::Print(level, text);
  });
  app_ = LaunchGame({.dataFolder = options_.dataFolder,
                     .screenSize = options_.screenSize,
                     .topInset = options_.topInset,
                     .bottomInset = options_.bottomInset,
                     .environment = &environment_,
                     .disk = options_.disk});
  try {
    Prepare();
  } catch (...) {
    // The constructor launches too, and a constructor that throws gets no destructor call. The
    // sink holds `this`, so it has to be removed here.
    Kill();
    throw;
  }
  app_->Step();
}

void Harness::Prepare() {
  for (const auto& [name, value] : options_.settings) {
    if (!BuildSettings::Override(name, value)) throw HarnessError("there is no build setting " + name);
  }
  // Taking the state out of the options makes it count for the first launch only; otherwise a
  // restart would overwrite what the game had saved.
  if (const std::string state = std::exchange(options_.state, {}); !state.empty()) {
    if (const Result<> done = GameDataManager::ReplaceState(state); !done)
      throw HarnessError(done.Error().reason);
  }
  if (options_.beforeStart) options_.beforeStart();
}

void Harness::Quit() {
  // After a quit or a kill app_ is null, so a further call, such as the destructor's, only repeats
  // the clean-up.
  if (app_) app_->Quit();
  Kill();
}

void Harness::Kill() {
  app_.reset();
  fingers_.clear();
  Log::SetSink({});
}

void Harness::Restart(double secondsClosed) {
  Quit();
  // Moved while no app exists, so the game meets the jump only at its next launch.
  MoveWallClock(secondsClosed);
  Launch();
}

void Harness::Away(double seconds) {
  RunningApp().SetInBackground(true);
  // The fingers are forgotten without a Release event, so a touch after the return has to begin
  // with a new Press.
  fingers_.clear();
  MoveWallClock(seconds);
  app_->SetInBackground(false);
  Frames(1);
}

App& Harness::RunningApp() {
  if (!app_) throw HarnessError("the game has quit");
  return *app_;
}

void Harness::Frames(int count) {
  // Quit below resets app_, so a game that quits ends the loop early and without an error. Callers
  // that need the game alive find out through RunningApp.
  for (int i = 0; i < count && app_; ++i) {
    environment_.Pass(kFrame);
    const auto start = MachineClock::now();
    app_->Step();
    lastStepMilliseconds_ = std::chrono::duration<double, std::milli>(MachineClock::now() - start).count();
    if (App::IsQuitRequested()) Quit();
  }
}

void Harness::Wait(double seconds) { Frames(FramesIn(seconds)); }

void Harness::Sleep(double seconds) {
  const auto start = MachineClock::now();
  for (int frame = 1; frame <= FramesIn(seconds) && app_; ++frame) {
    Frames(1);
    // Each deadline is counted from the start, so a slow frame shortens the later pauses instead
    // of delaying them all: frame 30 is due 0.5 s after the start.
    std::this_thread::sleep_until(start + FromSeconds(frame * kFrame));
  }
}

void Harness::RepeatUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds,
                          const Action& passFrame) {
  // The condition is tested before each frame and once after the last. A limit of 0.5 s allows 30
  // frames and 31 tests, and a condition that already holds costs no time.
  for (int framesLeft = FramesIn(limitSeconds); app_ && !condition(); --framesLeft) {
    if (framesLeft <= 0) {
      throw HarnessError(
          fmt::format("waited {} s in vain for {}; the screen shows:{}", limitSeconds, what, ScreenText()));
    }
    passFrame();
  }
  if (!app_) throw HarnessError(fmt::format("the game quit during the wait for {}", what));
}

void Harness::WaitUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds) {
  RepeatUntil(what, condition, limitSeconds, [this] { Frames(1); });
}

void Harness::SleepUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds) {
  RepeatUntil(what, condition, limitSeconds, [this] { Sleep(kFrame); });
}

void Harness::PassLogo() {
  WaitUntil("the main scene", [] { return Scene::Name() != kLogoSceneName; });
  Frames(kSettlingFrames);
}

void Harness::Touch(int finger, PointerPhase phase, Vec2 point) {
  RunningApp();
  const bool isDown = fingers_.contains(finger);
  // One comparison catches both mistakes: a press of a finger that is down, and a move or release
  // of one that is up.
  if (isDown == (phase == PointerPhase::Press)) {
    throw HarnessError(isDown ? "that finger is already down" : "that finger is not down");
  }
  // The map is brought up to date before the frame runs, because that frame may end the game and
  // clear it.
  fingers_[finger] = point;
  if (phase == PointerPhase::Release) fingers_.erase(finger);
  Input::Post({finger, phase, point});
  Frames(1);
}

void Harness::Press(Vec2 point, int finger) { Touch(finger, PointerPhase::Press, point); }

void Harness::Move(Vec2 point, int finger) { Touch(finger, PointerPhase::Move, point); }

void Harness::Release(int finger) {
  const auto held = fingers_.find(finger);
  // Lifts the finger where it last was. For a finger that is not down the point does not matter,
  // as Touch throws.
  Touch(finger, PointerPhase::Release, held == fingers_.end() ? Vec2() : held->second);
}

// Takes six frames in all: one each for the press and the release, and two after each. If the game
// quits before the release, Release throws.
void Harness::Tap(Vec2 point, int finger) {
  Press(point, finger);
  Frames(kTapFrames);
  Release(finger);
  Frames(kTapFrames);
}

void Harness::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  // At least one move, so that even a drag of zero seconds ends at `to`. The default 0.25 s makes
  // 15 moves, the first already a fifteenth of the way.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, Ratio(frame, frames)));
  Release();
}

void Harness::SetKey(Key key, bool isDown) {
  RunningApp();
  Input::PostKey(key, isDown);
  Frames(1);
}

void Harness::Resize(Vec2Int screenSize) {
  // Kept in the options so that the next launch starts with the new size.
  options_.screenSize = screenSize;
  RunningApp().Resize(screenSize);
  Frames(1);
}

void Harness::Draw() { RunningApp().Draw(); }

Bitmap Harness::Capture() { return RunningApp().Capture(); }

void Harness::Shot(const std::filesystem::path& pngFile) {
  if (!Capture().WritePng(pngFile)) throw HarnessError("cannot write " + pngFile.string());
}

int Harness::CountLogged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      log_, [text](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
}

std::vector<std::string> Harness::LoggedErrors() const {
  std::vector<std::string> errors;
  for (const LogLine& line : log_) {
    if (line.level == Log::Level::Error) errors.push_back(line.text);
  }
  return errors;
}

}  // namespace velmarin
