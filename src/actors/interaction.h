// Notices when the robot comes near its object, and when it leaves again.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class Interaction : public Component {
 public:
  // In game seconds.
  static constexpr float checkInterval = 0.2f;
  // The exclusive trigger that was entered last.
  static inline Ref<Interaction> curInteraction;

  float radius = 5;
  // Entering an exclusive trigger forces the robot out of the last one.
  bool isOnly = false;
  // Optional: shown while the robot is inside. Its first child is a ring of diameter 1, scaled to the radius.
  Ref<Object> positionUi;
  Event<> OnPlayerEnter;
  Event<> OnPlayerExit;
  bool isEnter = false;

  void Enter();
  void Exit();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Poll();
  bool IsRobotInside() const;

  Job poll_;
};

}  // namespace velmarin
