// Spreads its rectangle over the whole screen each time that it is shown, whatever it lies under.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class UiRect;

class RectFullScreen final : public Component {
 public:
  // The object's own when not set.
  Ref<UiRect> rectTransform;

 private:
  void OnEnable() override;
};

}  // namespace velmarin
