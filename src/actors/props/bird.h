// A flock that calls, flies straight on, and is gone.
#pragma once

#include "core/play_sound.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace velmarin {

class Bird final : public Component {
 public:
  float moveSpeed = 10;
  Ref<PlaySound> playSound;
  float destroyTime = 10;

 private:
  void OnStart() override {
    playSound->Play(object.Position());
    object.DestroyAfter(destroyTime);
  }
  void OnFrame() override {
    object.SetPosition(object.Position() + object.Forward() * (moveSpeed * Time::Delta()));
  }
};

}  // namespace velmarin
