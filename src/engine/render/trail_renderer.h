// A ribbon that its object leaves behind, narrowing and fading toward its tail.
#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace velmarin {

// Switching it off or hiding it clears it, so a pooled object starts with none.
class TrailRenderer : public Listed<TrailRenderer> {
 public:
  struct Point {
    Vec3 position;
    double time = 0;
  };

  // How long a point of it lasts, in game seconds.
  float time = 0.3f;
  float width = 0.15f;
  Color color = kWhite;
  Blend blend = Blend::Transparent;
  bool emitting = true;

  void Clear() { points_.clear(); }
  // The oldest first.
  std::span<const Point> Points() const { return points_; }

 private:
  void OnDisable() override;
  void OnAfterFrame() override;

  std::vector<Point> points_;
};

}  // namespace velmarin
