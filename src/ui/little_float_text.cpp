#include "ui/little_float_text.h"

#include <utility>

#include "core/pools/pool_object_control.h"
#include "engine/ui/label.h"

namespace velmarin {

void LittleFloatText::Init(std::string text) {
  object.SetLocalPosition(kZero);
  object.GetInChildren<Label>()->text = std::move(text);
}

void LittleFloatText::Despawn() { object.Require<PoolObjectControl>().Despawn(); }

}  // namespace velmarin
