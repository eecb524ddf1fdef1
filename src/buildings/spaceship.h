// The landed spaceship, which notices the robot as any proximity trigger does.
#pragma once

#include "actors/interaction.h"

namespace velmarin {

class Spaceship final : public Interaction {};

}  // namespace velmarin
