// Draws the world through the main camera.
#pragma once

#include <string_view>

#include "engine/render/material.h"

namespace velmarin {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
};

class Renderer {
 public:
  // 0: no shadows. 1: shadows and smooth edges. 2: finer shadows, and any PostProcessVolume.
  static void SetQuality(int level);
  static int Quality();

  // What has been drawn since the last Draw began, shadows and interface included.
  static RenderStats Stats();

  // Whether this device can run the shader that draws `material`.
  static bool Supports(const Material& material);
  static std::string_view ShaderName(const Material& material);

  // For the App; it needs a GL context.
  // Fills the bound framebuffer, which needs no depth or samples of its own; black without a camera. Leaves
  // it bound, with a full viewport, and with blending, culling and the depth test off.
  static void Draw();
};

}  // namespace velmarin
