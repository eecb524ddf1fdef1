// Lets a template fall back on something else where the device cannot draw a material.
#pragma once

#include <optional>

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace velmarin {

class OnShaderNotSupported final : public Component {
 public:
  std::optional<Material> material;
  Event<> onShaderNotSupported;

 private:
  void OnCreate() override {
    if (!material || Renderer::Supports(*material)) return;
    onShaderNotSupported.Raise();
    Log::Warning("{} is Not Supported", Renderer::ShaderName(*material));
  }
};

}  // namespace velmarin
