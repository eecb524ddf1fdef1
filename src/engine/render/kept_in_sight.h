// Keeps its object from being hidden: a window opens in whatever stands before it, if that is made of a
// material that `givesWay`.
#pragma once

#include "engine/render/listed.h"

namespace velmarin {

// Of several, the one that was enabled last counts.
class KeptInSight final : public Listed<KeptInSight> {
 public:
  // Of the window, as measured at the object.
  float radius = 3.4f;
};

}  // namespace velmarin
