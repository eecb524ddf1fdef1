// The signs of the villagers' moods. Each faces -z and is about 1 across.
#pragma once

#include "engine/render/mesh.h"

namespace velmarin::models {

Mesh HappyEmblem();
Mesh SadEmblem();
Mesh SongEmblem();
Mesh RequestEmblem();

}  // namespace velmarin::models
