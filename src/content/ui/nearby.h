// What the player is offered on walking up to something:
//
//   Interaction& zone = AddNearbyZone(mill, 6);
//   OfferNearby(zone, {"OpenMill", "木材加工厂", icons::Plank(), [] { Game().OpenLoggingPanel(); }});
#pragma once

#include <functional>
#include <string>

#include "actors/interaction.h"
#include "engine/render/bitmap.h"

namespace velmarin {

class AnimatedButton;

// Makes `zone` exclusive, with a ring on the ground while the robot is within `radius`.
Interaction& MarkNearbyZone(Interaction& zone, float radius);
inline Interaction& AddNearbyZone(Object& object, float radius) {
  return MarkNearbyZone(object.Add<Interaction>(), radius);
}

struct NearbyAction {
  // Of the button, which the HUD shows in its Action slot.
  std::string name;
  std::string caption;
  Sprite icon;
  Action action;
  // Optional: the button is there only while this holds.
  std::function<bool()> isOffered;
};

// Shows the button while the robot is in the zone. The event hands out each button that is made.
Event<AnimatedButton&>& OfferNearby(Interaction& zone, NearbyAction offer);

// The template "GuideDirectionArrow".
void RegisterGuideArrow();

}  // namespace velmarin
