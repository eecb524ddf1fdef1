// Ties whether an object is shown to a condition.
#pragma once

#include <functional>

namespace velmarin {

class Object;

// The condition is tested in each frame in which the object's parent is active, also under a pause.
void ShowWhile(Object& target, std::function<bool()> condition);

}  // namespace velmarin
