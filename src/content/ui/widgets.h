// The templates of the tips popup and of the small widgets that come and go over the world.
#pragma once

namespace velmarin {

void RegisterWidgets();

}  // namespace velmarin
