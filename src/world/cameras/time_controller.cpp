/*
 * Eases the time scale and the rig's view toward the pressed or the released pair each frame; a
 * share of 1, as at the start, sets them at once.
 */
#include "world/cameras/time_controller.h"

#include "engine/time/time.h"

namespace velmarin {

void TimeController::OnFrame() {
  const bool isHeld = Input::IsKeyHeld(timeKey);
  EaseToward(isHeld ? pressedSpeed : releasedSpeed, isHeld ? pressedFOV : releasedFOV,
             changeSpeed * Time::Delta());
}

void TimeController::EaseToward(float speed, float fieldOfView, float share) {
  Time::SetScale(Lerp(Time::Scale(), speed, share));
  if (rig) rig->fieldOfView = Lerp(rig->fieldOfView, fieldOfView, share);
}

}  // namespace velmarin
