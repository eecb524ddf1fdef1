#include "content/scenes/logo.h"

#include "control/logo_scene.h"
#include "engine/assets/assets.h"

namespace velmarin {

void RegisterLogoScene() {
  Assets::RegisterTemplate(
      kLogoSceneName, [](Object& scene) { scene.Add<LogoScene>().canvasGroup = scene.Add<FadeGroup>(); });
}

}  // namespace velmarin
