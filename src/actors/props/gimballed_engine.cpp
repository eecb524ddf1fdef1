/*
 * Derives a thrust from the graphic's movement since the last frame, swings the graphic towards
 * it, and sets the particles by its strength.
 */
#include "actors/props/gimballed_engine.h"

#include "engine/time/time.h"

namespace velmarin {

Vec3 GimballedEngine::thrustVector() const {
  return externalAcceleration + (prevWorldPosition - graphic->Position()) * Ratio(1, Time::Delta());
}

void GimballedEngine::OnFrame() {
  const float magnitude = thrustMagnitude();
  if (magnitude > 0) {
    const Quat wanted = LookRotation(thrustDirection(), object.Forward());
    graphic->SetRotation(RotateTowards(graphic->Rotation(), wanted, rotationSpeed * Time::Delta()));
  }
  // Particles cover the thrust's length in their lifetime: a magnitude of 5 over 0.25 seconds
  // gives a speed of 20.
  const float speed = Ratio(magnitude, particleLifeTime);
  particleSystem->emissionRate = speed * particleMultiplier;
  particleSystem->startSpeed = speed;
  // Stored last, because the thrust above needs the former position.
  prevWorldPosition = graphic->Position();
}

}  // namespace velmarin
