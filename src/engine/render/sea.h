// The water: a plane at y = 0 that reaches the horizon, wherever its object is.
#pragma once

#include <array>
#include <utility>

#include "engine/math/color.h"
#include "engine/render/coast.h"
#include "engine/render/listed.h"

namespace velmarin {

// The running one that was enabled last is drawn. It moves in real time.
class Sea : public Listed<Sea> {
 public:
  struct Ring {
    Vec2 center;
    float radius = 0;
    double startTime = 0;
  };

  // Without a coast it is open sea.
  explicit Sea(Coast coast = {}) : coast(std::move(coast)) {}

  Coast coast;
  Color shallowColor = Color::Hex(0x5FE6D6);
  Color deepColor = Color::Hex(0x1B7FD0);
  Color foamColor = kWhite;
  // How far from the coast the water is at its deepest; at most CoastMap::kReach.
  float shallowsWidth = 18;
  // How far out the foam reaches; at most 3.
  float foamWidth = 2.2f;
  // The width of one facet of the waves.
  float waveSize = 2;
  // How far below the surface things can still be made out.
  float clearDepth = 1.8f;

  // Sends a ring out over the water from below `position`. Does nothing when there is no sea.
  static void Ripple(Vec3 position, float radius = 1.4f);

  // For the renderer. The oldest ring makes way for a new one; an unused one has no radius.
  const auto& Rings() const { return rings_; }

 private:
  std::array<Ring, 48> rings_{};
  std::size_t nextRing_ = 0;
};

}  // namespace velmarin
