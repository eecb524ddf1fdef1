#include "engine/app/app.h"

#include <array>
#include <bit>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

namespace velmarin {
namespace {

AppOptions currentOptions;

void SeedSharedRandom() {
  std::array<std::uint8_t, 8> seed{};
  Environment::Current().FillWithEntropy(seed);
  Random() = RandomStream(std::bit_cast<std::int64_t>(seed));
}

}  // namespace

App::App(AppOptions options) {
  currentOptions = std::move(options);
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
}

void App::Step() {
  Time::BeginFrame();
  Scene::SwitchIfAsked();
  Assets::CompleteLoads();
  Scene::StartNewComponents();

  Scene::StepFrame();
  Scheduler::Step();
  Tween::StepAll();

  Scene::StepAfterFrame();
  Scene::DestroyDoomed();
}

const AppOptions& App::Options() { return currentOptions; }

Vec2 App::ScreenSize() { return currentOptions.screenSize; }

}  // namespace velmarin
