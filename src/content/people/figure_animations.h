// How the figures move. Private to this folder.
#pragma once

#include "engine/animation/animation_graph.h"

namespace velmarin {

// What a person carries decides how it stands, walks and attacks.
enum class Bearing { EmptyHanded, Axe, Pick, Hoe, Sword, Spear, Bow, Bomb };

// How one arm is held, and how freely it swings with the stride.
struct Hold {
  Vec3 arm;
  Vec3 hand = kZero;
  float swing = 1;
};

struct Stance {
  Hold left{{0, 0, -16}};
  Hold right{{0, 0, 16}};
};

Stance StanceOf(Bearing bearing);

const AnimationGraph& PersonAnimations(Bearing bearing);
const AnimationGraph& AnglerAnimations();
const AnimationGraph& CannonAnimations();

}  // namespace velmarin
