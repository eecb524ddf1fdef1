// Makes the Camera on its object show the live virtual camera, with blends and shake.
#pragma once

#include <optional>
#include <string>

#include "engine/camera/blend_settings.h"
#include "engine/scene/object.h"

namespace velmarin {

class VirtualCamera;

class CameraBlender final : public Component {
 public:
  // For a change of camera that no custom rule fits.
  CameraBlend defaultBlend{.seconds = 1};
  // A kept asset, or none.
  const BlendSettings* customBlends = nullptr;

  // For the App, before the after-frame steps: widgets that those place over the world are not a frame
  // behind.
  static void StepAll();

 private:
  struct View {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 0;
  };

  void OnEnable() override;
  void OnDisable() override { seat_.Leave(); }
  bool IsBlending() const { return elapsed_ < blend_.seconds; }
  void Step();
  void SwitchTo(VirtualCamera& next);
  CameraBlend BlendTo(const std::string& name) const;

  Roster<CameraBlender>::Seat seat_;
  Ref<VirtualCamera> live_;
  std::string liveName_;
  // Without the shake. A blend starts from here, so one that interrupts another does not jump.
  std::optional<View> shown_;
  View from_;
  CameraBlend blend_;
  float elapsed_ = 0;
};

}  // namespace velmarin
