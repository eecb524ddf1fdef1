/*
 * Holds the game and real clocks in one struct that moves on in BeginFrame, so that everything
 * within a frame reads the same time. Reset notes the launch time and has to come before the first
 * BeginFrame. Now() is apart from this and asks the environment on each call.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/math/math.h"
#include "engine/time/environment.h"

namespace velmarin {
namespace {

// After a stall the game slows down for a frame rather than leaping ahead.
constexpr double kLongestStep = 0.1;
constexpr float kSmoothing = 0.2f;

struct Clocks {
  double launch = 0;
  double game = 0;
  double real = 0;
  float delta = 0;
  float realDelta = 0;
  float smoothStep = 0;
  float smoothDelta = 0;
  float scale = 1;
  int frameCount = 0;
} clocks;

}  // namespace

double Time::Game() { return clocks.game; }
double Time::Real() { return clocks.real; }
float Time::Delta() { return clocks.delta; }
float Time::SmoothDelta() { return clocks.smoothDelta; }
float Time::RealDelta() { return clocks.realDelta; }
int Time::FrameCount() { return clocks.frameCount; }
float Time::Scale() { return clocks.scale; }
void Time::SetScale(float scale) { clocks.scale = std::max(scale, 0.0f); }
DateTime Time::Now() { return Environment::Current().LocalTime(); }

void Time::Reset() { clocks = {.launch = Environment::Current().Steady()}; }

void Time::BeginFrame() {
  const double now = Environment::Current().Steady() - clocks.launch;
  // The cap spares real time: a stall of 0.5 s at scale 1 gives a realDelta of 0.5 but a delta of
  // 0.1.
  const double step = std::min(now - clocks.real, kLongestStep);
  clocks.realDelta = static_cast<float>(now - clocks.real);
  clocks.real = now;
  clocks.delta = static_cast<float>(step * clocks.scale);
  clocks.game += step * clocks.scale;
  // The first step is taken whole, later ones by a fifth: from 0.02, a step of 0.03 gives 0.022.
  // Scale is applied afterwards, so a pause shows at once.
  clocks.smoothStep = Lerp(clocks.smoothStep, step, clocks.frameCount == 0 ? 1 : kSmoothing);
  clocks.smoothDelta = clocks.smoothStep * clocks.scale;
  ++clocks.frameCount;
}

}  // namespace velmarin
