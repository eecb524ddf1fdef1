// Draws the eye to its object: it flips between two sizes and tilts, or grows once from the smaller.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class ScaleAnimation final : public Component {
 public:
  // Multiples of the object's own scale, and Euler angles.
  float minScale = 0.8f;
  float maxScale = 1.2f;
  Vec3 minRotate = kZero;
  Vec3 maxRotate = kZero;
  // Grows steadily and stops, instead of flipping.
  bool isContinuedChange = false;
  // In game seconds.
  float time = 0.5f;
  float startDelay = 0;

  void ResetToOrig();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine Animate();
  void TakePose(bool isMax);

  Vec3 origPosition_ = kZero;
  Quat origRotation_ = kNoRotation;
  Vec3 origScale_ = kOne;
  Job animation_;
};

}  // namespace velmarin
