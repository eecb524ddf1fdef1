// What each kind of person wears and carries. Private to this folder.
#pragma once

#include "content/people/figure_animations.h"
#include "core/human_type.h"
#include "engine/render/mesh.h"

namespace velmarin {

// The joints of the one rig: the waist and a hip above the ground, the neck and a shoulder above the waist,
// and a hand below its shoulder. Those on the left mirror those given.
inline constexpr Vec3 kWaist{0, 0.36f, 0};
inline constexpr Vec3 kHip{0.12f, 0.38f, 0};
inline constexpr Vec3 kNeck{0, 0.48f, 0};
inline constexpr Vec3 kShoulder{0.25f, 0.4f, 0};
inline constexpr Vec3 kHand{0, -0.35f, 0};

inline Vec3 OnLeft(Vec3 joint) { return {-joint.x, joint.y, joint.z}; }

struct Outfit {
  Mesh head;
  Mesh body;
  // Sleeves and the like take this as their team colour, so that everyone can share one arm.
  Color cloth;
  Bearing bearing = Bearing::EmptyHanded;
  Mesh rightHand;
  Mesh leftHand;
};

// Of anyone but the cannon.
Outfit OutfitOf(HumanType type);
Outfit VillagerOutfit(int variant);
Outfit AnglerOutfit();

}  // namespace velmarin
