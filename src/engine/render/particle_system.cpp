/*
 * Simulates an effect's particles on the CPU. Play, Stop and OnEnable just open or close a round;
 * the work happens in OnAfterFrame, which moves the particles that are out, drops the expired,
 * emits new ones and then reports hits. The object's last pose is kept between steps, both to
 * carry particles along with it and to spread emission over its path.
 */
#include "engine/render/particle_system.h"

#include <cmath>
#include <utility>

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace velmarin {
namespace {

constexpr std::size_t kMostParticles = 600;
constexpr float kFlutterRate = 5;

// Each system is seeded with its number, so that no two look alike and a run can still be repeated.
std::int64_t& systemsMade = PerRun<std::int64_t>();

template <class Visit>
void ForEachSystemWithin(Object& object, const Visit& visit) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    if (auto* system = dynamic_cast<ParticleSystem*>(&object.ComponentAt(i))) visit(*system);
  }
  for (int i = 0; i < object.ChildCount(); ++i) ForEachSystemWithin(object.Child(i), visit);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : ParticleSettings(std::move(settings)), random_(++systemsMade) {}

void ParticleSystem::Play() {
  ForEachSystemWithin(object, [](ParticleSystem& system) {
    if (!system.loop || !system.isEmitting_) system.BeginRound();
  });
}

void ParticleSystem::Stop() {
  ForEachSystemWithin(object, [](ParticleSystem& system) { system.isEmitting_ = false; });
}

void ParticleSystem::OnEnable() {
  Listed::OnEnable();
  if (playOnEnable) BeginRound();
}

// Leaves hits_ alone, as a listener called from the loop over it may be what disables this system.
void ParticleSystem::OnDisable() {
  Listed::OnDisable();
  isEmitting_ = false;
  particles_.clear();
}

// Nothing is emitted until after the frame, by when whoever started the effect has also placed it.
void ParticleSystem::OnAfterFrame() {
  if (!IsPlaying()) return;
  if (followsObject) FollowObject();
  const float seconds = Time::DeltaOf(clock);
  for (Particle& particle : particles_) Move(particle, seconds);
  // Also sweeps out particles that Move has ended on a hit.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (isEmitting_) EmitFor(seconds);
  lastPosition_ = object.Position();
  lastRotation_ = object.Rotation();

  // Last of all, as a listener may hide this system.
  for (const Ref<Object>& hit : hits_) {
    if (hit) onHit.Raise(*hit);
  }
  hits_.clear();
}

void ParticleSystem::BeginRound() {
  // The position is not recorded while nothing plays, so an old one would smear the first emission
  // from there to here. With particles still out it is current, and FollowObject needs it.
  if (particles_.empty()) lastPosition_.reset();
  isEmitting_ = true;
  isBurstDue_ = true;
  roundTime_ = -delay;
  owedParticles_ = 0;
}

void ParticleSystem::FollowObject() {
  if (!lastPosition_) return;
  const Quat turn = object.Rotation() * Inverse(lastRotation_);
  for (Particle& particle : particles_) {
    particle.position = object.Position() + turn * (particle.position - *lastPosition_);
    particle.velocity = turn * particle.velocity;
  }
}

void ParticleSystem::EmitFor(float seconds) {
  // Time within the delay earns no particles: a step of 0.5 from -0.25 counts 0.25 seconds, which
  // at 8 a second owes 2.
  const float before = std::max(roundTime_, 0.0f);
  roundTime_ += seconds;
  if (roundTime_ < 0) return;

  const Vec3 position = object.Position();
  if (std::exchange(isBurstDue_, false)) {
    for (int i = 0; i < burst; ++i) EmitOne(position);
  }
  // A loop is paid for its overshoot here, since its next round starts from 0.
  owedParticles_ += emissionRate * ((loop ? roundTime_ : std::min(roundTime_, duration)) - before);
  const int count = static_cast<int>(std::clamp<float>(owedParticles_, 0, kMostParticles));
  // The fraction waits for the next step: 2.75 owed emits 2 and carries 0.75. Whole particles
  // beyond the cap are dropped, not saved up.
  owedParticles_ -= std::floor(owedParticles_);
  // Spread over the way that the object has come, so that a fast one leaves no gaps.
  const Vec3 from = followsObject ? position : lastPosition_.value_or(position);
  for (int i = 1; i <= count; ++i)
    EmitOne(Lerp(from, position, static_cast<float>(i) / static_cast<float>(count)));

  if (roundTime_ < duration) return;
  isEmitting_ = isBurstDue_ = loop;
  roundTime_ = 0;
}

void ParticleSystem::EmitOne(Vec3 origin) {
  if (particles_.size() >= kMostParticles) return;
  const float around = random_.Range(0.0f, 2 * kPi);
  const Vec3 outward(std::cos(around), 0, std::sin(around));
  const float widest = std::cos(Radians(coneAngle));
  // An evenly drawn cosine spreads the headings evenly over the cap of a sphere. At 180 degrees it
  // runs from -1 to 1; at 0 it is just 1, straight along the axis.
  const float along = ring ? widest : random_.Range(widest, 1.0f);
  const Vec3 heading = kUp * along + outward * std::sqrt(std::max(1 - along * along, 0.0f));
  const Vec3 offset = (ring ? outward : random_.InsideUnitSphere()) * radius;

  const Quat frame = object.Rotation() * FromToRotation(kUp, direction);
  const float scale = std::abs(object.WorldScale().x);
  const float turning = Draw(spin) * (random_.Value() < 0.5f ? -1.0f : 1.0f);
  particles_.push_back({
      .position = origin + frame * offset * scale,
      .velocity = frame * heading * (Draw(startSpeed) * scale),
      .spinAxis = random_.OnUnitSphere(),
      .angle = turning == 0 ? 0 : random_.Range(0.0f, 360.0f),
      .spin = turning,
      .size = Draw(size) * scale,
      .color = Lerp(color, otherColor.value_or(color), random_.Value()),
      .lifetime = Draw(lifetime),
  });
}

void ParticleSystem::Move(Particle& particle, float seconds) {
  particle.age += seconds;
  particle.angle += particle.spin * seconds;
  particle.velocity.y -= gravity * seconds;
  // Dividing keeps the direction however long the step: a drag of 4 over 0.5 seconds leaves a
  // third, where a factor of 1 - 4 * 0.5 would turn the particle back.
  particle.velocity /= 1 + drag * seconds;
  Vec3 step = particle.velocity * seconds;
  if (flutter != 0) {
    // The slope of a sine, so that the steps add up to a swing of about `flutter` at most. The
    // spin axis shifts the phase, which keeps particles out of step with one another.
    const float swing = std::cos((particle.age + particle.spinAxis.y) * kFlutterRate);
    step += Flat(particle.spinAxis) * (swing * flutter * kFlutterRate * seconds);
  }
  if (hitLayers != LayerMask()) {
    if (const auto hit =
            Physics::Raycast(particle.position, step, Length(step), hitLayers, Triggers::Ignore)) {
      // Ended by age, not erased, as OnAfterFrame is still looping over particles_.
      particle.age = particle.lifetime;
      hits_.emplace_back(hit->collider->object);
    }
  }
  particle.position += step;
}

}  // namespace velmarin
