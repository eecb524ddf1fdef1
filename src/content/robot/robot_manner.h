// What makes the robot seem alive. It changes nothing in the game.
#pragma once

#include "actors/robot/creature_controller.h"
#include "engine/render/mesh_renderer.h"

namespace velmarin {

// It leans into its walk, bobs with its steps, breathes and blinks, and looks round at the player when it is
// left standing.
class RobotManner final : public Component {
 public:
  // The face turns within the head, which belongs to the steering.
  RobotManner(CreatureController& walker, Object& torso, Object& face, MeshRenderer& eyes, Object& antenna);

  // It rocks back from what it has run into, and is glad if that gave way.
  void Jolt(bool isGlad);

 private:
  // A value that swings after its goal.
  struct Spring {
    float frequency;
    float damping;
    Vec3 value = kZero;
    Vec3 velocity = kZero;

    Vec3 Follow(Vec3 goal);
  };

  void OnEnable() override;
  void OnFrame() override;

  void Carry();
  void Look();
  void ShowMood();

  Ref<CreatureController> walker_;
  Ref<Object> torso_;
  Ref<Object> face_;
  Ref<MeshRenderer> eyes_;
  Ref<Object> antenna_;
  Mesh curiousEyes_;
  Mesh happyEyes_;
  Mesh fierceEyes_;
  Mesh brokenEyes_;

  Spring lean_{.frequency = 1.8f, .damping = 0.5f};
  Spring crouch_{.frequency = 2, .damping = 0.6f};
  Spring glance_{.frequency = 1.3f, .damping = 0.7f};
  Spring whip_{.frequency = 2.6f, .damping = 0.15f};
  float stride_ = 0;
  float idleTime_ = 0;
  double gladUntil_ = 0;
};

}  // namespace velmarin
