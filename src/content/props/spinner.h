// Makes something turn like a top.
#pragma once

#include "actors/props/rotate.h"

namespace velmarin {

// Returns an upright object below `parent` that turns about the parent's up axis.
inline Object& AddTurntable(Object& parent, float degreesPerSecond) {
  Object& axle = parent.AddChild("Axle").SetLocalRotation(Euler(-90, 0, 0));
  axle.Add<Rotate>().rotateSpeed = degreesPerSecond;
  return axle.AddChild("Turntable").SetLocalRotation(Euler(90, 0, 0));
}

}  // namespace velmarin
