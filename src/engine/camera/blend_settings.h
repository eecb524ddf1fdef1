// How the view passes from one virtual camera to the next.
#pragma once

#include <string>
#include <vector>

#include "engine/math/curve.h"

namespace velmarin {

struct CameraBlend {
  // In real time; 0 is a cut.
  float seconds = 0;
  Ease ease = Ease::InOutSine;
};

// An asset. The first rule that fits is used.
struct BlendSettings {
  struct Rule {
    // The names of the cameras' objects. An empty name fits any camera.
    std::string from;
    std::string to;
    CameraBlend blend;
  };

  std::vector<Rule> rules;
};

}  // namespace velmarin
