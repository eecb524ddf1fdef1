// Which layers bump into each other and work each other's triggers.
#pragma once

namespace velmarin {

void RegisterCollidingLayers();

}  // namespace velmarin
