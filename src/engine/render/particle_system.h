// Leaves, smoke, sparks: many short-lived things that only decorate.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/math/random.h"
#include "engine/render/listed.h"
#include "engine/render/particle_settings.h"

namespace velmarin {

// Its settings can be changed at any time. Hiding it clears its particles. It never draws from the shared
// random generator.
class ParticleSystem : public Listed<ParticleSystem>, public ParticleSettings {
 public:
  struct Particle {
    // In the world.
    Vec3 position;
    Vec3 velocity;
    Vec3 spinAxis;
    float angle = 0;
    float spin = 0;
    float size = 1;
    Color color;
    float age = 0;
    float lifetime = 1;
  };

  explicit ParticleSystem(ParticleSettings settings = {});

  // Raised with the object that a particle has hit; see `hitLayers`.
  Event<Object&> onHit;

  // These also act on every system below this one's object, as an effect is often made of several.
  // Play begins a new round, unless the system loops and is emitting already.
  void Play();
  // The particles that are out live on.
  void Stop();

  // Emitting, or with particles still out.
  bool IsPlaying() const { return isEmitting_ || !particles_.empty(); }
  std::span<const Particle> Particles() const { return particles_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAfterFrame() override;

  void BeginRound();
  void FollowObject();
  void EmitFor(float seconds);
  void EmitOne(Vec3 origin);
  void Move(Particle& particle, float seconds);
  float Draw(Spread spread) { return random_.Range(spread.min, spread.max); }

  std::vector<Particle> particles_;
  std::vector<Ref<Object>> hits_;
  RandomStream random_;
  std::optional<Vec3> lastPosition_;
  Quat lastRotation_ = kNoRotation;
  // Negative during the delay.
  float roundTime_ = 0;
  float owedParticles_ = 0;
  bool isEmitting_ = false;
  bool isBurstDue_ = false;
};

}  // namespace velmarin
