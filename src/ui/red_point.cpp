/*
 * Ties a dot to a button: AttachTo lists it in the shared redPoints, a click destroys its object,
 * and OnDestroy unlists it and runs `release`.
 */
#include "ui/red_point.h"

#include <algorithm>

#include "engine/ui/button.h"

namespace velmarin {

bool RedPoint::IsOn(const Button& button) {
  return std::ranges::any_of(redPoints, [&button](const Ref<RedPoint>& dot) {
    // A dot that is about to be destroyed no longer counts, even while still listed.
    return dot && dot->button.Get() == &button && !dot->object.IsDoomed();
  });
}

void RedPoint::AttachTo(Button& target) {
  button = target;
  target.onClick.Listen(*this, [this] { OnClicked(); });
  std::erase_if(redPoints, [](const Ref<RedPoint>& dot) { return !dot; });
  redPoints.emplace_back(this);
}

void RedPoint::OnDestroy() {
  std::erase(redPoints, Ref(this));
  if (release) release();
}

}  // namespace velmarin
