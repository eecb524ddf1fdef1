/*
 * Moves the object along its own axes by the input, then turns it.
 */
#include "world/space/spaceship_controller.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace velmarin {

void SpaceshipController::OnFrame() {
  // The clamp keeps diagonals from being faster: (1, 0, 1) is about 1.41 long and is cut to 1.
  const Vec3 move = ClampLength({Input::Axis("Horizontal"), 0, Input::Axis("Vertical")}, 1);
  object.SetPosition(object.Position() + object.DirectionToWorld(move) * (moveSpeed * Time::Delta()));
  const Vec3 look = ClampLength({Input::Axis("Mouse Y"), Input::Axis("Mouse X"), -Input::Axis("Turn")}, 1);
  object.Turn(look * (lookSpeed * Time::Delta()));
}

}  // namespace velmarin
