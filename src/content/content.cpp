#include "content/content.h"

#include "content/scenes/logo.h"
#include "content/scenes/main_camera.h"
#include "content/sounds/sounds.h"

namespace velmarin {

void RegisterContent() {
  RegisterCameraBlends();
  RegisterLogoScene();
  RegisterSounds();
}

}  // namespace velmarin
