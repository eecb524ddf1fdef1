// Effects that are loaded for one showing.
#pragma once

#include <string>

#include "engine/math/math.h"

namespace velmarin {

// Shows the template with that key from the next frame on, for `seconds` of game time. An empty key shows
// nothing.
void ShowPassingEffect(const std::string& key, Vec3 position, float seconds = 3);

}  // namespace velmarin
