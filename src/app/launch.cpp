/*
 * Names the app and builds it, opens the speakers only if it has a window, and registers the
 * content before asking for the logo scene by name.
 */
#include "app/launch.h"

#include <utility>

#include "content/content.h"
#include "content/scenes/logo.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"

namespace velmarin {

std::unique_ptr<App> LaunchGame(AppOptions options) {
  options.name = kGameName;
  options.version = VELMARIN_VERSION;
  auto app = std::make_unique<App>(std::move(options));
  if (App::Options().hasWindow) Audio::Open(Audio::Output::Speakers);
  RegisterContent();
  Scene::Activate(kLogoSceneName);
  return app;
}

}  // namespace velmarin
