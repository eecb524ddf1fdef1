#include "ui/little_float_text.h"

#include <utility>

#include "core/pools/pool_object_control.h"
#include "engine/app/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "ui/ui_manager.h"

namespace velmarin {

void LittleFloatText::Init(std::string text) {
  object.SetLocalPosition(kZero);
  object.GetInChildren<Label>()->text = std::move(text);
  // It rises from above an open popup rather than through it, as far as the screen leaves room.
  const std::optional<float> popupsTop = Ui().OpenPopupsTop();
  if (!popupsTop) return;
  UiRect& rect = object.Require<UiRect>();
  const float highest = Platform::SafeArea().max.y - roomAbove * Canvas::Scale();
  const float start = std::min(*popupsTop + roomBelow * Canvas::Scale(), highest);
  if (start > rect.ScreenPosition().y) rect.SetScreenPosition({rect.ScreenPosition().x, start});
}

void LittleFloatText::Despawn() { object.Require<PoolObjectControl>().Despawn(); }

}  // namespace velmarin
