// The game's button: a tap makes it swell and click.
#pragma once

#include "engine/time/tween.h"
#include "engine/ui/button.h"

namespace velmarin {

class PlaySound;

class AnimatedButton final : public Button {
 public:
  // Played in place of the usual click when set.
  Ref<PlaySound> overrideButtonSound;

  void DoAnim();

 private:
  void OnStart() override;
  void PlayClick();

  Tween tweener_;
};

}  // namespace velmarin
