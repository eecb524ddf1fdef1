#include "engine/camera/impulse_source.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/time/time.h"

namespace velmarin {
namespace {

// The sideways swing is smaller, and out of step with the vertical one.
constexpr float kSidewaysShare = 0.6f;
constexpr float kSidewaysPace = 0.71f;

struct Impulse {
  double start;
  float strength;
  float duration;
  float frequency;

  float Age() const { return static_cast<float>(Time::Real() - start); }
  bool IsOver() const { return Age() >= duration; }
};

std::vector<Impulse>& impulses = PerRun<std::vector<Impulse>>();

}  // namespace

void ImpulseSource::GenerateImpulse() const {
  std::erase_if(impulses, [](const Impulse& impulse) { return impulse.IsOver(); });
  impulses.push_back({Time::Real(), strength, duration, frequency});
}

Vec3 ImpulseSource::CurrentShake() {
  Vec3 shake = kZero;
  float strongest = 0;
  for (const Impulse& impulse : impulses) {
    if (impulse.IsOver()) continue;
    const float left = 1 - impulse.Age() / impulse.duration;
    const float phase = 2 * kPi * impulse.frequency * impulse.Age();
    shake += impulse.strength * left * left *
             Vec3(kSidewaysShare * std::sin(phase * kSidewaysPace), -std::sin(phase), 0);
    strongest = std::max(strongest, impulse.strength);
  }
  // A volley shakes for longer than one shot, but no harder.
  return ClampLength(shake, strongest);
}

}  // namespace velmarin
