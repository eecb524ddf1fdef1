/*
 * Polls the distance to the robot and turns it into enter and exit events, one for each change.
 * Enter and Exit also show and hide the marker, and exclusive triggers share curInteraction so
 * that entering one ends the other.
 */
#include "actors/interaction.h"

#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_tools.h"

namespace velmarin {

void Interaction::OnEnable() {
  if (positionUi) {
    positionUi->Hide();
    positionUi->Child(0).SetLocalScale({2 * radius, 1, 2 * radius});
  }
  // A poll from an earlier enabling may still be running, and a second one would double the
  // checks.
  if (!poll_.IsRunning()) poll_ = Start(Poll());
}

void Interaction::OnDisable() {
  // A trigger disabled with the robot inside still raises its exit, so listeners are not left in
  // the entered state.
  if (isEnter) Exit();
}

Routine Interaction::Poll() {
  for (;;) {
    co_await Seconds(checkInterval);
    const bool isInside = IsEnabled() && IsRobotInside();
    if (isInside && !isEnter) Enter();
    if (!isInside && isEnter) Exit();
  }
}

bool Interaction::IsRobotInside() const {
  if (!GameControl::Instance || !Game().playerRobot) return false;
  const Object& robot = Game().playerRobot->object;
  // The distance is measured from a point one unit above the robot's origin, along its own up
  // axis.
  return SqrLength(robot.Position() + robot.Up() - object.Position()) <= radius * radius;
}

void Interaction::Enter() {
  // The other one leaves first: its exit might otherwise undo what this one's enter has shown.
  if (isOnly) {
    if (curInteraction && curInteraction.Get() != this && curInteraction->isEnter) curInteraction->Exit();
    curInteraction = this;
  }
  isEnter = true;
  GameTools::SetObjActive(positionUi, true);
  OnPlayerEnter.Raise();
}

void Interaction::Exit() {
  isEnter = false;
  GameTools::SetObjActive(positionUi, false);
  OnPlayerExit.Raise();
}

}  // namespace velmarin
