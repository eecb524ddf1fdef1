/*
 * Notes where, how large and when each ripple starts, going round the 48 rings in turn.
 */
#include "engine/render/sea.h"

#include "engine/time/time.h"

namespace velmarin {

void Sea::Ripple(Vec3 position, float radius) {
  Sea* sea = running.Latest();
  if (!sea) return;
  sea->rings_[sea->nextRing_] = {GroundPoint(position), radius, Time::Real()};
  sea->nextRing_ = (sea->nextRing_ + 1) % sea->rings_.size();
}

}  // namespace velmarin
