// A spot where ore comes to the surface. What it does when the robot comes near is up to its island.
#pragma once

#include "actors/interaction.h"

namespace velmarin {

class Ore final : public Interaction {};

}  // namespace velmarin
