// A beam along its object's forward axis, which burns the tree that it rests on. Palms are proof against it.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace velmarin {

class LineRenderer;
class ParticleSystem;

// Its object has a LineRenderer.
class LaserBeam final : public Component {
 public:
  // A child that is put at the beam's end, this far off the surface.
  Ref<Object> HitEffect;
  float HitOffset = 0;
  float MaxLength = 0;
  // How often the beam's pulses and its noise repeat in a unit of its length.
  float MainTextureLength = 1;
  float NoiseTextureLength = 1;
  int damage = 100;
  float interval = 1;

  // The object of the body that the beam ends on, if any.
  Ref<Object> hitObj;

  bool IsOnTree() const;
  // Switches it off for good.
  void DisablePrepare();

 private:
  void OnEnable() override { burning_ = Start(CheckDamage()); }
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { burning_.Stop(); }
  Routine CheckDamage();

  Ref<LineRenderer> laser_;
  std::vector<Ref<ParticleSystem>> effects_;
  Job burning_;
  bool isOff_ = false;
};

}  // namespace velmarin
