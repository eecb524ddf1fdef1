/*
 * Animates the object's scale and rotation while it is enabled. OnCreate saves the original pose;
 * OnEnable and OnDisable both return to it, so an interrupted animation leaves no trace.
 */
#include "ui/widgets/scale_animation.h"

namespace velmarin {

void ScaleAnimation::OnCreate() {
  origPosition_ = object.LocalPosition();
  origRotation_ = object.LocalRotation();
  origScale_ = object.LocalScale();
}

void ScaleAnimation::OnEnable() {
  ResetToOrig();
  animation_ = Start(Animate());
}

void ScaleAnimation::OnDisable() {
  animation_.Stop();
  ResetToOrig();
}

void ScaleAnimation::ResetToOrig() {
  object.SetLocalPosition(origPosition_).SetLocalRotation(origRotation_).SetLocalScale(origScale_);
}

void ScaleAnimation::TakePose(bool isMax) {
  object.SetLocalScale(origScale_ * (isMax ? maxScale : minScale));
  object.SetLocalRotation(Euler(isMax ? maxRotate : minRotate));
}

Routine ScaleAnimation::Animate() {
  TakePose(true);
  co_await Seconds(startDelay);
  // Swaps the two poses for as long as the object is enabled; with isContinuedChange set, the loop
  // is skipped and the steady growth below runs once.
  for (bool isMax = true; !isContinuedChange; isMax = !isMax) {
    TakePose(isMax);
    co_await Seconds(time);
  }
  TakePose(false);
  while (object.LocalScale().x <= maxScale) {
    // From an original scale of 1, a minScale of 0.8, a maxScale of 1.2 and a time of 2 add 0.2 a
    // second.
    object.SetLocalScale(object.LocalScale() + Ratio(maxScale - minScale, time) * Time::Delta());
    co_await NextFrame();
  }
}

}  // namespace velmarin
