// What flies out of a tree that is hit. It sits on the marker of the tree's crown.
#pragma once

#include <utility>

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace velmarin {

class Foliage final : public Component {
 public:
  Foliage(Mesh leaf, Color color, Color otherColor)
      : leaf_(std::move(leaf)), color_(color), otherColor_(otherColor) {}

  // Trees of all colours share a few pools of bursts, so each burst is dressed as it is taken.
  void Dress(Object& burst) const {
    burst.At<ParticleSystem>("Leaves").mesh = leaf_;
    for (const char* layer : {"Leaves", "Tufts"}) {
      auto& particles = burst.At<ParticleSystem>(layer);
      particles.color = color_;
      particles.otherColor = otherColor_;
    }
  }

 private:
  Mesh leaf_;
  Color color_;
  Color otherColor_;
};

}  // namespace velmarin
