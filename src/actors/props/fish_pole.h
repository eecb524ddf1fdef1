// A hook that is let down on its line, held, and reeled back.
#pragma once

#include <optional>

#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"

namespace velmarin {

// The hook hangs below the line's object. Once it is back up, the pole hides its own object.
class FishPole final : public Component {
 public:
  enum class HookStatue { Orig, Set, Stay, Back };

  Ref<Object> hook;
  Ref<LineRenderer> line;
  // How far below its rest the hook goes.
  float maxDistance = 5;
  float moveSpeed = 10;
  HookStatue hookStatue = HookStatue::Orig;
  // Heights relative to the line's object.
  float hookPositionY = 0;
  float origHookPositionY = 0;
  Event<> onEnable;
  Event<> onDisable;
  Event<> onEnd;

  void StartFishing() { hookStatue = HookStatue::Set; }
  void FinishFishing() { hookStatue = HookStatue::Back; }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  void PlaceHook();

  // Empty until the pole has started and knows where the hook rests.
  std::optional<Quat> hookRotation_;
};

}  // namespace velmarin
