// The finish that the picture gets while this component runs.
#pragma once

#include "engine/math/color.h"
#include "engine/render/listed.h"

namespace velmarin {

// It applies everywhere, and only at the highest quality level.
class PostProcessVolume : public Listed<PostProcessVolume> {
 public:
  // How much light spills from what is brighter than the threshold.
  float bloom = 0.45f;
  float bloomThreshold = 0.72f;
  // How much the corners darken.
  float vignette = 0.28f;
  // 1 changes nothing.
  float saturation = 1.08f;
  float contrast = 1.05f;
  // A grade: the darks are raised toward `lift`, and every colour is multiplied by `gain`. Black and white
  // change nothing.
  Color lift = kBlack;
  Color gain = kWhite;
};

}  // namespace velmarin
