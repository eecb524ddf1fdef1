// A piece of interface that hangs over its object in the world: a mood, a bar, a sign that something is
// ready.
#pragma once

#include <utility>

#include "engine/assets/template.h"

namespace velmarin {

// The bubble is seen while it is wanted and its object is active, and goes with the object.
class WorldBubble final : public Component {
 public:
  WorldBubble(Template prefab, Vec3 offset) : prefab(std::move(prefab)), offset(offset) {}

  // Its root needs a UiRect.
  Template prefab;
  // In the world.
  Vec3 offset;

  // The copy of `prefab`, which is made when it is first needed.
  Object& Bubble();
  void SetWanted(bool wanted) { SetEnabled(wanted); }

 private:
  void OnAfterFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  Ref<Object> bubble_;
};

}  // namespace velmarin
