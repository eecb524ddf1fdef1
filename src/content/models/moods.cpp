/*
 * Builds four small glowing emblems: a happy and a sad face, a pair of notes and an exclamation
 * mark. Both faces come from AddFace, which varies only in colour and in the bend of the mouth;
 * the callers then add cheeks or a tear.
 */
#include "content/models/moods.h"

#include "content/palette.h"
#include "engine/render/mesh_builder.h"

namespace velmarin::models {
namespace {

using namespace palette;

// Just in front of the face, whose plate is 0.22 deep and so ends at -0.11.
constexpr float kFront = -0.12f;

// The corners of the mouth lie `smile` above its middle.
void AddFace(MeshBuilder& m, Color color, float smile) {
  m.Plate(StarOutline(14, 0.6f), 0.22f, color, 0.07f).Glow(0.25f);
  m.Blob({0.07f, 0.11f, 0.04f}, kInk).At(0.19f, 0.13f, kFront).MirrorX();
  std::vector<Vec3> mouth;
  for (const float along : {-1.0f, -0.55f, 0.0f, 0.55f, 1.0f}) {
    // The parabola gives -0.5 in the middle and 0.5 at the corners. A smile of 0.16 runs from -0.3
    // up to -0.14; a negative value turns the corners down.
    mouth.emplace_back(0.26f * along, -0.22f + smile * (along * along - 0.5f), kFront);
  }
  m.Tube(mouth, 0.045f, 0.045f, kInk);
}

}  // namespace

Mesh HappyEmblem() {
  return Model("HappyEmblem", [](MeshBuilder& m) {
    AddFace(m, kYellow, 0.16f);
    m.Blob({0.09f, 0.06f, 0.02f}, kOrange).At(0.38f, -0.02f, kFront).MirrorX();
  });
}

Mesh SadEmblem() {
  return Model("SadEmblem", [](MeshBuilder& m) {
    AddFace(m, kCyan, -0.13f);
    m.Blob({0.06f, 0.1f, 0.04f}, kIvory).At(0.34f, -0.04f, kFront);
  });
}

Mesh SongEmblem() {
  return Model("SongEmblem", [](MeshBuilder& m) {
    m.Group([&] {
       m.Blob({0.22f, 0.18f, 0.12f}, kViolet);
       m.Box({0.11f, 0.75f, 0.12f}, kViolet).At(0.16f, 0, 0);
     }).Repeat(2, {0.55f, 0.12f, 0});
    // The bar slopes as the second note is raised, and so joins the tops of both stems.
    m.Plate({{0.1f, 0.6f}, {0.77f, 0.74f}, {0.77f, 1}, {0.1f, 0.86f}}, 0.16f, kViolet, 0.03f);
    m.All().Glow(0.2f);
  });
}

Mesh RequestEmblem() {
  return Model("RequestEmblem", [](MeshBuilder& m) {
    m.Plate({{-0.13f, 0.3f}, {0.13f, 0.3f}, {0.25f, 1.05f}, {-0.25f, 1.05f}}, 0.24f, kOrange, 0.06f);
    m.Blob(0.18f, kOrange);
    m.All().Glow(0.3f);
  });
}

}  // namespace velmarin::models
