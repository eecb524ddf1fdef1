// The spawner of the hired timberjacks, who are there only while their time lasts.
#pragma once

#include "actors/people/human_ground.h"

namespace velmarin {

class TimberjackGround final : public HumanGround {
 public:
  // There was hired time left when it was created.
  bool isActive = false;
  Event<> onActive;
  bool hasInstantiate = false;

  // Replaces its timberjacks with a full crew.
  void SetAllTimberjack();
  void TimeEnd();

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace velmarin
