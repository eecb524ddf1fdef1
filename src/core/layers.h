// The physics layers of the game.
#pragma once

#include "engine/scene/layer.h"

namespace velmarin::layers {

// Ground that trees stand on and the robot walks on.
inline const Layer kDefault{"Default"};
// Ground for the robot alone: the sea bed.
inline const Layer kRobotGround{"RobotGround"};
// Buildings and cliffs: they block the robot and a person's line of sight.
inline const Layer kOther{"Other"};
// Paths, plots and yards: they only keep trees off.
inline const Layer kBlockNature{"BlockNature"};
inline const Layer kWater{"Water"};
// Trees and items that can be hit.
inline const Layer kItem{"Item"};
// The robot's hull, and the trigger volume with which it rams and picks up.
inline const Layer kPlayer{"Player"};
inline const Layer kPlayerReach{"PlayerReach"};
// People outside the arena, and the two camps inside it.
inline const Layer kHuman{"Human"};
inline const Layer kCampA{"CampA"};
inline const Layer kCampB{"CampB"};
// Objects that nothing touches, such as trees growing back.
inline const Layer kIgnoreAll{"IgnoreAll"};
// Interface elements that do not block taps on the world map.
inline const Layer kWorldUi{"WorldUI"};

}  // namespace velmarin::layers
