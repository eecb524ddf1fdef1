/*
 * Links interface code to the main camera, the pointer and the canvases.
 */
#include "core/game_tools.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"

namespace velmarin {

Vec3 GameTools::UiWorldToScreenPoint(Vec3 worldPoint) {
  const Camera* camera = Camera::Main();
  // Depth is dropped, so z is 0. Without a main camera the result is the zero point.
  return camera ? Vec3(Vec2(camera->WorldToScreen(worldPoint)), 0) : kZero;
}

bool GameTools::IsPointerOverUI(std::optional<Layer> ignoreLayer) {
  // Needs a press as well: a pointer merely resting over the interface gives false.
  return Input::WasPointerPressed() && Canvas::CatchesTouchAt(Input::PointerPosition(), ignoreLayer);
}

PointerHandler& GameTools::AddTrigger(Object& obj) { return obj.GetOrAdd<PointerHandler>(); }

}  // namespace velmarin
