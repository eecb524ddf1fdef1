/*
 * Sets up a run, drives its frames and takes it down again. Run pumps the window's events, then
 * steps, draws and presents, and sleeps until the frame's time is up; a program without a window
 * can call Step and Draw itself. The options, window, frame rate and quit request are shared by
 * the whole process, so the constructor sets them afresh for each run.
 */
#include "engine/app/app.h"

#include <array>
#include <bit>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/animation/animator.h"
#include "engine/app/window.h"
#include "engine/app/window_events.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/camera/camera_blender.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"

namespace velmarin {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr std::chrono::milliseconds kBackgroundNap{50};

AppOptions currentOptions;
std::optional<Window> window;
int targetFrameRate = kDefaultFrameRate;
volatile std::sig_atomic_t isQuitRequested = 0;

void SeedSharedRandom() {
  std::array<std::uint8_t, 8> seed{};
  Environment::Current().FillWithEntropy(seed);
  Random() = RandomStream(std::bit_cast<std::int64_t>(seed));
}

}  // namespace

App::App(AppOptions options) {
  currentOptions = std::move(options);
  targetFrameRate = kDefaultFrameRate;
  isQuitRequested = 0;
  if (currentOptions.hasWindow) {
    window.emplace(Window::Kind::OnScreen, currentOptions.name, currentOptions.screenSize);
    // The window may have been made smaller to fit the display, so its real size replaces the one
    // asked for.
    currentOptions.screenSize = window->Size();
  }
  // Must come before the seeding, which draws its entropy from the current environment.
  Environment::Replace(currentOptions.environment);
  Time::Reset();
  SeedSharedRandom();
  RunState::BuildAll();
  Scene::Open();
}

App::~App() {
  Scheduler::Clear();
  Scene::Close();
  RunState::DestroyAll();
  Environment::Replace(nullptr);
  // The window goes last because its OpenGL context has to outlive the run's values.
  window.reset();
}

void App::Run() {
  using SteadyClock = std::chrono::steady_clock;
  RequireGraphics();
  auto frameEnd = SteadyClock::now();
  while (!IsQuitRequested()) {
    PumpWindowEvents(*this, *window);
    // Events are still pumped in the background, or the return to the foreground would go
    // unnoticed.
    if (isInBackground_) {
      std::this_thread::sleep_for(kBackgroundNap);
      continue;
    }
    currentOptions.screenSize = window->Size();
    Step();
    Draw();
    window->Present();

    // A late frame is not made up for by hurrying the next ones.
    const auto frameTime = SteadyClock::duration(std::chrono::seconds(1)) / targetFrameRate;
    // At 60 frames a second each deadline is about 16.7 ms after the last. After a frame of 40 ms
    // the deadline becomes the present moment, and the next one counts from there.
    frameEnd = std::max(frameEnd + frameTime, SteadyClock::now());
    std::this_thread::sleep_until(frameEnd);
  }
  Quit();
}

void App::Step() {
  Time::BeginFrame();
  Input::BeginFrame();
  Assets::CompleteLoads();
  Scene::SwitchIfAsked();
  Scene::StartNewComponents();
  Canvas::DispatchInput();

  Physics::Step();
  Scene::StepFrame();
  Scheduler::Step();
  Tween::StepAll();
  // Animators come after the scene, the routines and the tweens, so a flag set by any of those can
  // change the state within the same frame.
  Animator::StepAll();
  CameraBlender::StepAll();

  Scene::StepAfterFrame();
  Scene::DestroyDoomed();
  Audio::Step();
}

void App::Draw() {
  RequireGraphics();
  window->BeginFrame();
  Renderer::Draw();
  Canvas::Draw();
}

Bitmap App::Capture() {
  Draw();
  // Read before any swap, after which the back buffer's contents cannot be relied on.
  return window->ReadFrame();
}

void App::Resize(Vec2Int screenSize) {
  currentOptions.screenSize = screenSize;
  // Without a window the size is only noted, and RequireGraphics uses it when it makes one.
  if (window) window->Resize(screenSize);
}

void App::SetInBackground(bool inBackground) {
  if (std::exchange(isInBackground_, inBackground) == inBackground) return;
  // Focus is lost before the pause is announced and comes back after its end is, so listeners hear
  // the two in mirrored order.
  if (inBackground) SetFocused(false);
  Audio::SetInBackground(inBackground);
  onPause.Raise(inBackground);
  if (!inBackground) SetFocused(true);
}

void App::SetFocused(bool focused) {
  if (std::exchange(isFocused_, focused) == focused) return;
  if (!focused) Input::PostReset();
  onFocus.Raise(focused);
}

void App::Quit() {
  // The mark is set before the event is raised, so a listener that calls Quit does not raise it
  // again.
  if (!std::exchange(hasQuit_, true)) onQuit.Raise();
}

void App::QuitOnSignals() {
  // The flags stay zero. Without SA_RESTART, a blocked read returns with EINTR instead of carrying
  // on.
  struct sigaction action {};
  // A handler may do very little; storing to a volatile sig_atomic_t is allowed.
  action.sa_handler = [](int) { isQuitRequested = 1; };
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

const AppOptions& App::Options() { return currentOptions; }

Vec2 App::ScreenSize() { return currentOptions.screenSize; }

void App::RequestQuit() { isQuitRequested = 1; }

bool App::IsQuitRequested() { return isQuitRequested != 0; }

int App::TargetFrameRate() { return targetFrameRate; }

// Keeps the rate above zero, as Run divides by it.
void App::SetTargetFrameRate(int rate) { targetFrameRate = rate > 0 ? rate : kDefaultFrameRate; }

void App::SetVSync(bool enabled) {
  if (Window::OnScreen()) SDL_GL_SetSwapInterval(enabled ? 1 : 0);
}

void App::KeepScreenAwake(bool awake) {
  if (Window::OnScreen()) (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void App::RequireGraphics() {
  if (!window) window.emplace(Window::Kind::Offscreen, currentOptions.name, currentOptions.screenSize);
}

}  // namespace velmarin
