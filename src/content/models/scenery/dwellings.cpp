/*
 * Builds whole buildings as named meshes, from the ground up, with the doors on the -z side.
 * Doors, windows, the tiled roof and the chimney come from the building kit, and the teahouse
 * stacks two roofs from SweptRoof. The base shading comes last in each, since it has to reach all
 * the parts.
 */
#include "content/models/scenery/dwellings.h"

#include "content/models/building_kit.h"
#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models::scenery {
namespace {

using namespace palette;

// Square, with eaves that sweep out and up.
MeshPart SweptRoof(MeshBuilder& m, float radius, float height) {
  return m.Group([&] {
    // Four sides make the lathe a square whose corners lie at `radius`. The height must stay above
    // about 0.45, or the level at 0.45 of it drops below the eaves at 0.2.
    m.Lathe({{radius * 0.9f, 0}, {radius, 0.2f}, {radius * 0.55f, height * 0.45f}, {radius * 0.1f, height}},
            kSlate, 4)
        .Gradient(kRoofBlue);
    // The ridge follows the roof's profile slightly above its surface and runs on past the eaves
    // to form the raised tip. It is drawn along z, then turned by 45 degrees onto a corner.
    m.Tube({{0, height, radius * 0.1f},
            {0, height * 0.47f, radius * 0.55f},
            {0, 0.24f, radius},
            {0, 0.6f, radius * 1.1f}},
           0.13f, 0.09f, kGold, 4)
        .Turn(0, 45, 0)
        .Radial(4);
  });
}

}  // namespace

Mesh LogCabin() {
  return Model("LogCabin", [](MeshBuilder& m) {
    m.Plate({{-1.8f, 0}, {1.8f, 0}, {1.8f, 2.2f}, {0, 3.7f}, {-1.8f, 2.2f}}, 3.6f, kWood);
    // The cut end is coloured while the log still stands, as Top would otherwise paint its upper
    // side. Four logs make one course, and five courses rise from 0.25 to 2.09. At 4.4 long, they
    // reach 0.4 past the wall lines and cross at the corners.
    m.Cylinder(0.27f, 4.4f, kBark, 6)
        .Top(kWoodLight)
        .Centered()
        .Turn(90, 0, 0)
        .At(1.8f, 0.25f, 0)
        .Radial(4)
        .Repeat(5, kUp * 0.46f)
        .Vary(0.1f);
    kit::TiledRoof(m, {4, 1.6f, 3.8f}, kRoofGreen).At(0, 2.2f, 0);
    kit::Chimney(m, 1.9f).At(-1.2f, 2.5f, 0.8f);
    kit::Door(m, 1, 1.7f, kRed, kWoodDark).At(0.8f, 0, -2);
    kit::Window(m, kRoofGreen).At(-0.8f, 0.9f, -2.04f);
    m.All().ShadeBase(1.2f, 0.2f);
  });
}

Mesh Teahouse() {
  return Model("Teahouse", [](MeshBuilder& m) {
    m.Box({4.6f, 0.4f, 4.6f}, kStoneLight, 0.08f);
    m.Box({3.4f, 2.4f, 3.4f}, kPlaster);
    m.Cylinder(0.18f, 2.4f, kRed, 6).At(1.8f, 0, 1.8f).Radial(4);
    kit::RoundWindow(m, 0.32f, kWoodDark, kLamp).At(1.15f, 1.4f, -1.7f).MirrorX().Radial(4);
    kit::Door(m, 0.9f, 1.5f, kRed, kWoodDark).At(0, 0.4f, -1.7f);
    // The roof starts 0.1 below the top of the walls, and the upper storey starts inside the roof,
    // so no gap shows between the levels. The second roof and the finial overlap what is beneath
    // them in the same way.
    SweptRoof(m, 3.7f, 1.6f).At(0, 2.3f, 0);
    m.Box({2, 1.4f, 2}, kRed).At(0, 3, 0);
    kit::RoundWindow(m, 0.26f, kGold, kLamp).At(0, 3.85f, -1).Radial(4);
    SweptRoof(m, 2.4f, 1.4f).At(0, 4.3f, 0);
    m.Lathe({{0.3f, 5.6f}, {0.12f, 5.85f}, {0.26f, 6.05f}, {0, 6.5f}}, kGold, 6);
    m.All().ShadeBase(1, 0.2f);
  });
}

Mesh BeachHut() {
  return Model("BeachHut", [](MeshBuilder& m) {
    m.Cylinder(0.16f, 0.8f, kWoodDark, 5).At(0, 0, 1.8f).Radial(6);
    m.Cylinder(2.3f, 0.2f, kWood).At(0, 0.7f, 0);
    m.Cylinder(1.7f, 1.9f, kWoodLight, 12).Vary(0.1f).At(0, 0.9f, 0);
    kit::Door(m, 0.85f, 1.4f, kTeal, kWoodDark).At(0, 0.9f, -1.6f);
    m.Box({1.2f, 0.4f, 0.7f}, kWood, 0.04f).At(0, 0, -2.4f);
    for (int i = 0; i < 3; ++i) {
      // The cones have radii 2.8, 2 and 1.2 and start at 2.5, 3.2 and 3.9. Each covers the tip of
      // the one below, and the thatch gets lighter toward the top.
      m.Cone(2.8f - 0.8f * i, 1.7f - 0.2f * i, kThatch.Shaded(0.92f + 0.08f * i), 11)
          .Jitter(0.09f)
          .Vary(0.07f)
          .At(0, 2.5f + 0.7f * i, 0);
    }
    m.All().ShadeBase(1, 0.25f);
  });
}

Mesh Watchtower() {
  return Model("Watchtower", [](MeshBuilder& m) {
    m.Tube({{1.3f, 0, 1.3f}, {0.95f, 3.6f, 0.95f}, {1.05f, 5.4f, 1.05f}}, 0.22f, 0.14f, kBark, 5).Radial(4);
    // The brace leans inward with the legs, from 1.25 to 1. Its mirror image crosses it, and the
    // pair is copied to all four sides.
    m.Beam({-1.2f, 0.6f, 1.25f}, {1, 3.2f, 1}, 0.16f, kWood).MirrorX().Radial(4);
    m.Box({2.5f, 0.9f, 2.5f}, kWood, 0.06f).Taper(1.1f).Top(kWoodDark).Vary(0.08f).At(0, 3.4f, 0);
    m.Lathe({{2.3f, 5.3f}, {2.3f, 5.45f}, {0, 6.8f}}, kRedDark, 4).Gradient(kEnemy);
    m.All().ShadeBase(1, 0.25f);
  });
}

Mesh Temple() {
  return Model("Temple", [](MeshBuilder& m) {
    m.Cylinder(2.9f, 0.3f, kStoneLight, 12, 0.05f);
    m.Cylinder(2.5f, 0.6f, kMarble, 12, 0.05f);
    // The columns end at 3.2, where the ring above them starts. Seven of them, counted from +z,
    // leave a gap centred on -z as the way in; an even number would put a column there.
    m.Frustum(0.28f, 0.22f, 2.6f, kMarble, 6).At(0, 0.6f, 1.9f).Radial(7);
    m.Cylinder(2.4f, 0.5f, kMarble, 12, 0.08f).At(0, 3.2f, 0);
    m.Dome({2.1f, 1.7f, 2.1f}, kRoofBlue, 12).Gradient(kBlue).Vary(0.04f).At(0, 3.7f, 0);
    m.Lathe({{0.3f, 5.3f}, {0.1f, 5.6f}, {0.25f, 5.8f}, {0, 6.3f}}, kGold, 6);
    m.All().ShadeBase(0.8f, 0.15f);
  });
}

}  // namespace velmarin::models::scenery
