// Draws the water over what has been drawn of the land, and then the foam along the coast.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/buffer.h"
#include "engine/render/gl/device_cache.h"
#include "engine/render/gl/texture.h"
#include "engine/render/passes/chunked_indices.h"
#include "engine/render/passes/frame_uniforms.h"
#include "engine/render/sea.h"

namespace velmarin {

class SeaPass {
 public:
  explicit SeaPass(bool withShadows);

  // What lies under the water shows through as much as the alpha that the target holds there. Blending must
  // be on.
  void DrawWater(const FrameView& view, const Sea& sea);
  // With premultiplied alpha.
  void DrawFoam(const FrameView& view, const Sea& sea);

 private:
  // Triangles on the ground plane.
  struct Sheet {
    void Upload(const std::vector<Vec3>& points, const std::vector<std::uint32_t>& corners);
    // Draws what is in sight, given how the shader scales and moves the points, and how far it may stir them.
    void Draw(const FrameView& view, float scale = 1, Vec3 offset = kZero, float stir = 0);

    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    std::optional<ChunkedIndices> chunks;
  };

  struct DeviceCoast {
    explicit DeviceCoast(const CoastMap& map);
    void BindFor(const gl::Program& program) const;

    gl::Texture distances;
    // From the ground plane to the texture: a scale, then an offset.
    Vec4 placement;
    // Only where there can be foam, as its pixels are dear.
    Sheet surf;
  };

  DeviceCoast& CoastOf(const Sea& sea) { return coasts_.Of(sea.coast ? sea.coast : openSea_); }

  gl::Program water_;
  gl::Program foam_;
  Sheet lattice_;
  Coast openSea_ = CoastOfOutlines({});
  gl::DeviceCache<CoastMap, DeviceCoast> coasts_;
};

}  // namespace velmarin
