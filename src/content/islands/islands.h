// The islands of the world: the plans in assets/tables/islands.json, each with its theme.
#pragma once

#include <span>

#include "content/islands/island_design.h"

namespace velmarin {

// In the order of the table.
std::span<const IslandDesign> IslandDesigns();

// Registers the templates "Islands/<key>" under the label "Island", the meshes "IslandLikenesses/<key>", and
// the trees.
void RegisterIslands();

}  // namespace velmarin
