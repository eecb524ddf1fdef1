// Pictures of models, for the interface.
#pragma once

#include "engine/math/color.h"
#include "engine/render/bitmap.h"
#include "engine/render/mesh.h"

namespace velmarin {

struct IconView {
  // The side of the square picture, in pixels.
  int size = 160;
  // Degrees. At 0 and 0 the model's +z side faces the viewer; `yaw` turns it, `pitch` looks down on it, and
  // `roll` tilts the picture anticlockwise.
  float yaw = 30;
  float pitch = 22;
  float roll = 0;
  // The model is fitted to the picture. Above 1 it is then enlarged about `focus` (0 to 1, from the bottom
  // left) and cropped: for a portrait.
  float zoom = 1;
  Vec2 focus{0.5f, 0.5f};
  // As a share of `size`; 0 for none.
  float outlineWidth = 0.025f;
  Color outlineColor = Color::Hex(0x2B2438, 0.9f);
  // As in a Material.
  Color teamColor = kWhite;
};

// Lit from the top left, on a clear background. It needs no GL context, so a sprite can be read at any time.
Bitmap RenderIcon(const MeshData& mesh, const IconView& view = {});
inline Bitmap RenderIcon(const Mesh& mesh, const IconView& view = {}) { return RenderIcon(*mesh, view); }

}  // namespace velmarin
