// The pieces that buildings share. Each stands on the origin; those for a wall lie in the plane z = 0 and
// face -z.
#pragma once

#include "content/models/nature.h"
#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models::kit {

// For Paint: gives every other side of a shape that is round about y the colour `stripe`.
std::function<Color(Vec3, Vec3, Color)> Stripes(int sides, Color stripe);

// Walls.
MeshPart StoneWalls(MeshBuilder& m, Vec3 size, Color color);
MeshPart TimberedWalls(MeshBuilder& m, Vec3 size, Color plaster = palette::kPlaster);
MeshPart PlankWalls(MeshBuilder& m, Vec3 size, Color color);
// Courses of masonry around the y axis.
MeshPart StoneDrum(MeshBuilder& m, float bottomRadius, float topRadius, float height, Color color,
                   int sides = 10);
MeshPart Battlements(MeshBuilder& m, float radius, Color color, int merlons = 8);

// Roofs. A gabled one covers walls of `size.x` by `size.z` and overhangs them; its ridge runs along z.
MeshPart TiledRoof(MeshBuilder& m, Vec3 size, Color tiles);
MeshPart GabledRoof(MeshBuilder& m, Vec3 size, Color tiles, Color gable);
MeshPart ConeRoof(MeshBuilder& m, float radius, float height, Color tiles, int sides = 10);
MeshPart Chimney(MeshBuilder& m, float height, Color color = palette::kStone);
MeshPart Awning(MeshBuilder& m, Vec2 size, Color stripe);

// Openings.
std::vector<Vec2> ArchOutline(float width, float height);
MeshPart Door(MeshBuilder& m, float width, float height, Color leaf, Color frame = palette::kStoneLight);
MeshPart Window(MeshBuilder& m, Color shutters);
MeshPart RoundWindow(MeshBuilder& m, float radius, Color frame, Color pane = palette::kGlass);
MeshPart LitSlit(MeshBuilder& m, Color frame, Color light = palette::kLamp);

// Fittings and clutter. Logs, railings and cloths run along x.
MeshPart Deck(MeshBuilder& m, Vec2 size, Color color = palette::kWood);
MeshPart Railing(MeshBuilder& m, float length, Color color);
MeshPart Ladder(MeshBuilder& m, float height);
MeshPart Steps(MeshBuilder& m, float width, int count, Color color);
MeshPart Pennant(MeshBuilder& m, float poleHeight, Color color);
// Hangs from the origin.
MeshPart HangingCloth(MeshBuilder& m, Vec2 size, Color color);
MeshPart Barrel(MeshBuilder& m);
MeshPart Crate(MeshBuilder& m, float size);
MeshPart Sack(MeshBuilder& m);
MeshPart Timber(MeshBuilder& m, float radius, float length);
MeshPart TimberStack(MeshBuilder& m, int rows, float radius, float length);
MeshPart Shrub(MeshBuilder& m, Color flowers);

}  // namespace velmarin::models::kit
