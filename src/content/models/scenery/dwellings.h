// The homes and towers that give an island its character. Their fronts face -z.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models::scenery {

Mesh RedCottage();
Mesh BlueCottage();
Mesh ThatchedCottage();
Mesh LogCabin();
Mesh Teahouse();
Mesh BeachHut();
Mesh Tent();
Mesh Watchtower();
Mesh Temple();

Mesh Windmill();
// They turn about z, at kWindmillHub.
Mesh WindmillSails();
inline constexpr Vec3 kWindmillHub{0, 6.2f, -2.3f};

}  // namespace velmarin::models::scenery
