// The player's robot, complete.
#pragma once

namespace velmarin {

class Object;
class Robot;
class VirtualCamera;

// It is built hidden, under `parent`, and `followCamera` is set up to follow it.
Robot& BuildRobot(Object& parent, VirtualCamera& followCamera);

}  // namespace velmarin
