// Rocks and low plants, as shapes to add to a larger model. Each stands on the origin, and no two are alike.
#pragma once

#include "engine/render/mesh_builder.h"

namespace velmarin::models {

// About 2 units across.
MeshPart Boulder(MeshBuilder& m, Color stone);
MeshPart Bush(MeshBuilder& m, Color leaves);

// About 1 unit across.
MeshPart Pebbles(MeshBuilder& m, Color stone);
MeshPart GrassTuft(MeshBuilder& m, Color grass);
MeshPart Flowers(MeshBuilder& m, Color petals);
// Fallen petals or leaves, lying flat.
MeshPart Petals(MeshBuilder& m, Color color);
MeshPart Mushrooms(MeshBuilder& m, Color cap);
MeshPart CrystalCluster(MeshBuilder& m, Color color);
// What the tide leaves on sand.
MeshPart Shells(MeshBuilder& m, Color shell);
MeshPart Driftwood(MeshBuilder& m, Color wood);
// Low mounds of blown snow, with a shaded lee.
MeshPart SnowDrift(MeshBuilder& m, Color snow);

// One glowing crystal.
MeshPart Shard(MeshBuilder& m, float radius, float height, Color color);
// An upright log with pale cut ends.
MeshPart SawnLog(MeshBuilder& m, float radius, float length);

}  // namespace velmarin::models
