// What every pass needs to know about the frame. This folder is private to the renderer.
#pragma once

#include <array>

#include "engine/math/math.h"
#include "engine/render/lighting.h"

namespace velmarin {

class Camera;

struct FrameView {
  FrameView(const Camera& camera, const Daylight& daylight);

  // Whether any of a ball is in sight as it moves by `sweep`.
  bool Sees(Vec3 center, float radius, Vec3 sweep = kZero) const;

  Daylight daylight;
  Vec3 towardSun;
  Mat4 viewProjection;
  Vec3 eye;
  Vec3 right;
  Vec3 up;
  Vec3 forward;
  // Through the corners of the screen, of length 1: bottom left, bottom right, top left, top right.
  std::array<Vec3, 4> cornerRays;

 private:
  // They face inward.
  std::array<Vec4, 6> planes_;
};

// How far a ray from `eye` runs before it has come down to `height`, at most `limit`.
float DistanceToLevel(Vec3 eye, Vec3 direction, float height, float limit);

}  // namespace velmarin
