// A ribbon through points of the world that always faces the camera: a fishing line, a laser beam.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace velmarin {

class LineRenderer : public Listed<LineRenderer> {
 public:
  // A Beam has a white-hot core, with pulses and noise running along it.
  enum class Style { Plain, Beam };

  std::vector<Vec3> points{kZero, kZero};
  float width = 0.05f;
  Color color = kWhite;
  Blend blend = Blend::Transparent;
  Style style = Style::Plain;
  // How many times a beam's pulses and its noise repeat along (x) and across (y) the whole line.
  Vec2 mainTiling{1, 1};
  Vec2 noiseTiling{1, 1};
};

}  // namespace velmarin
