// The camera that a scene is seen through.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

// The view cuts to and from the virtual cameras on objects of these names, and blends between all others.
inline constexpr const char* kMapCameraName = "MapCamera";
inline constexpr const char* kBattleCameraName = "BattleCamera";

// Adds the object "MainCamera", which shows the live virtual camera.
Object& AddMainCamera(Object& parent);

void RegisterCameraBlends();

}  // namespace velmarin
