/*
 * Builds the meshes of a bird, its wing, an arrow, a bomb and a cannon ball. Long shapes are
 * modelled upright along y and then turned about x, so the order of Turn and At decides which way
 * they point.
 */
#include "content/models/fliers.h"

#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models {

using namespace palette;

Mesh BirdBody() {
  return Model("BirdBody", [](MeshBuilder& m) {
    m.Lathe({{0.05f, -0.5f}, {0.2f, -0.1f}, {0.21f, 0.15f}, {0.1f, 0.38f}}, kIvory, 6).Turn(90, 0, 0);
    m.Blob(0.18f, kIvory, 0).At(0, 0.08f, 0.42f);
    m.Cone(0.07f, 0.24f, kOrange, 4).Turn(95, 0, 0).At(0, 0.07f, 0.54f);
    m.Cone(0.035f, 0.04f, kInk, 4).Turn(0, 0, -80).At(0.13f, 0.13f, 0.47f).MirrorX();
    m.Extrude({{0, -0.3f}, {0.22f, -0.74f}, {0, -0.62f}, {-0.22f, -0.74f}}, 0.04f, kSteel);
  });
}

Mesh BirdWing() {
  return Model("BirdWing", [](MeshBuilder& m) {
    m.Extrude(
        {{0.1f, 0.22f}, {0.55f, 0.32f}, {0.85f, 0.16f}, {0.75f, -0.14f}, {0.5f, -0.12f}, {0.1f, -0.22f}},
        0.05f, kIvory);
    // The dark tip shares the corners (0.85, 0.16) and (0.75, -0.14) with the pale part, so the
    // two meet without a gap. Move them together.
    m.Extrude({{0.85f, 0.16f}, {1.2f, -0.22f}, {0.75f, -0.14f}}, 0.05f, kSlate);
  });
}

Mesh FlyingArrow() {
  return Model("FlyingArrow", [](MeshBuilder& m) {
    m.Cylinder(0.035f, 0.95f, kWoodLight, 4).At(0, -1.1f, 0);
    m.Cone(0.09f, 0.24f, kSteel, 4).At(0, -0.24f, 0);
    m.Sheet({{0, -0.78f, 0}, {0.14f, -0.92f, 0}, {0.14f, -1.12f, 0}, {0, -1.04f, 0}}, kIvory).Radial(3);
    // Until here the arrow stands upright with its point at y = 0. Turning the whole about the
    // origin aims it along +z and leaves the point in place.
    m.All().Turn(90, 0, 0);
  });
}

Mesh ThrownBomb() {
  return Model("ThrownBomb", [](MeshBuilder& m) {
    m.Blob(0.23f, kInk).Gradient(kIronDark);
    m.Cylinder(0.07f, 0.08f, kGoldDark, 5).At(0, 0.2f, 0);
    m.Beam({0, 0.26f, 0}, {0.06f, 0.38f, 0}, 0.03f, kRope, 3);
    m.Blob(0.07f, kFire, 0).At(0.07f, 0.41f, 0).Glow();
  });
}

Mesh CannonBall() {
  return Model("CannonBall", [](MeshBuilder& m) {
    m.Blob(0.3f, kIronDark).Vary(0.1f);
    // At comes before Turn: the flame first rises from y = 0.1 to 0.9, and the turn then lays it
    // out behind the ball, from z = -0.1 to -0.9.
    m.Cone(0.27f, 0.8f, kFire, 6).Gradient(kYellow).Glow().At(0, 0.1f, 0).Turn(-90, 0, 0);
  });
}

}  // namespace velmarin::models
