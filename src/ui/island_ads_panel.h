// Marks the part of the HUD in which an island offers its videos. It has no behaviour.
#pragma once

#include "engine/scene/component.h"

namespace velmarin {

class IslandAdsPanel final : public Component {};

}  // namespace velmarin
