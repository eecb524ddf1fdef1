// The sound of one foot coming down, with its dust on land and its ripple in the sea.
#pragma once

#include "actors/robot/procedural_leg_placement.h"

namespace velmarin {

void AddFootfall(ProceduralLegPlacement& leg);

}  // namespace velmarin
