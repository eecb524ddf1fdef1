// The background: haze below the horizon, deepening to the sky's colour above it.
#pragma once

#include "engine/render/passes/frame_view.h"
#include "engine/render/passes/screen_shader.h"

namespace velmarin {

class SkyPass {
 public:
  SkyPass();

  // Replaces all that the target holds, with an alpha of 0.
  void Draw(const FrameView& view) const;

 private:
  ScreenShader shader_;
};

}  // namespace velmarin
