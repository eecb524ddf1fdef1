// The small things that people leave standing about an island.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models::scenery {

Mesh Gate();
Mesh Brazier();
Mesh Haystack();
Mesh LogPile();
Mesh Crates();
Mesh StoneBlocks();
Mesh Crane();
Mesh Column();
Mesh BrokenColumn();
Mesh Snowman();
Mesh Parasol();
Mesh Target();

}  // namespace velmarin::models::scenery
