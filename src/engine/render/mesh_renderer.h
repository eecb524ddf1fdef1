// Shows a mesh at its object's place.
#pragma once

#include <utility>

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace velmarin {

// All the visible copies of one mesh cost at most one draw call, and one more for their shadows.
class MeshRenderer : public Listed<MeshRenderer> {
 public:
  explicit MeshRenderer(Mesh mesh = {}, Material material = {}) : mesh(std::move(mesh)), material(material) {}

  Mesh mesh;
  Material material;
};

}  // namespace velmarin
