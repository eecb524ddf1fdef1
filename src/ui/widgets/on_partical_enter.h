// Reports what the particles of its object's system hit.
#pragma once

#include <functional>

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace velmarin {

class OnParticalEnter final : public Component {
 public:
  std::function<void(Object&)> onParticleHit;

 private:
  void OnCreate() override {
    object.Require<ParticleSystem>().onHit.Listen(*this, [this](Object& hit) {
      if (onParticleHit) onParticleHit(hit);
    });
  }
};

}  // namespace velmarin
