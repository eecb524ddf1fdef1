// The homes and towers that give an island its character. Their fronts face -z.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models::scenery {

Mesh LogCabin();
Mesh Teahouse();
Mesh BeachHut();
Mesh Watchtower();
Mesh Temple();

}  // namespace velmarin::models::scenery
