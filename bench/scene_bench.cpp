// What the engine itself adds to a frame.
#include <cmath>
#include <vector>

#include "bench.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace velmarin {
namespace {

constexpr int kCount = 10'000;
constexpr int kRuns = 500;

// About the least that a real frame step does.
struct Bobbing {
  void Step() {
    // Wrapping at a full turn keeps the phase small; a float that only grew would lose precision
    // in the sine.
    phase = std::fmod(phase + Time::Delta(), 2 * kPi);
    height = std::sin(phase);
  }

  float phase = 0;
  float height = 0;
};

// Does the same Bobbing step as the bare loop in MeasureFrameSteps, so the ratio of the two shows
// the engine's share.
class Stepper final : public Component {
  void OnFrame() override { bobbing_.Step(); }

  Bobbing bobbing_;
};

// Overrides nothing, so what it adds is the cost of merely existing.
class Idler final : public Component {};

class Sleeper final : public Component {
  void OnStart() override { Start(Sleep()); }
  // An hour is far beyond the measured time: 503 frames of 1/60 s are about 8.4 s, so no sleeper
  // wakes.
  Routine Sleep() { co_await Seconds(3600); }
};

class Waker final : public Component {
  void OnStart() override { Start(WakeEachFrame()); }
  Routine WakeEachFrame() {
    for (;;) co_await NextFrame();
  }
};

// Three frames run unmeasured, which keeps one-off work of the new objects out of the timings that
// follow.
template <class T>
void Populate(BareEngine& engine, int count) {
  for (int i = 0; i < count; ++i) Object::Create("Thing").Add<T>();
  for (int frame = 0; frame < 3; ++frame) engine.Frame();
}

double FrameMilliseconds(BareEngine& engine) {
  return MedianMilliseconds(kRuns, [&] { engine.Frame(); });
}

// Times the same engine empty and then populated, and returns the difference. Noise can make it
// negative, which becomes 0. Medians of 0.0021 and 0.0030 ms give 0.9 µs.
template <class T>
double MicrosecondsAddedBy() {
  BareEngine engine;
  const double empty = FrameMilliseconds(engine);
  Populate<T>(engine, kCount);
  return std::max(FrameMilliseconds(engine) - empty, 0.0) * 1000;
}

void MeasureFrameSteps(Report& report) {
  BareEngine engine;
  Populate<Stepper>(engine, kCount);
  const double stepped = FrameMilliseconds(engine);
  std::vector<Bobbing> bare(kCount);
  // The engine must still be alive here, because the bare step reads Time::Delta() too.
  const double looped = MedianMilliseconds(kRuns, [&] {
    for (Bobbing& bobbing : bare) bobbing.Step();
  });
  report.Note("10,000 objects with a frame step", stepped, "ms");
  report.AtMost("  against a bare loop of the same work", stepped / looped, 3, "×");

  // Joins the 10,000 steppers already in this engine, so the counted frame holds both.
  Populate<Waker>(engine, 100);
  report.AtMost("  allocations in such a frame, with 100 waking routines",
                AllocationsIn([&] { engine.Frame(); }), 0);
}

const Bench kBench("scene", [](Report& report) {
  MeasureFrameSteps(report);
  report.AtMost("10,000 objects without a step add to a frame", MicrosecondsAddedBy<Idler>(), 1, "µs");
  report.AtMost("10,000 sleeping routines add to a frame", MicrosecondsAddedBy<Sleeper>(), 1, "µs");
});

}  // namespace
}  // namespace velmarin
