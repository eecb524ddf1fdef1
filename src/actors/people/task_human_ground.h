// The spawner of villagers, who may be given a main request.
#pragma once

#include "actors/people/human_ground.h"

namespace velmarin {

class TaskHumanGround final : public HumanGround {
 public:
  bool isMainTask = false;
  int taskIndex = 0;

  // These return everyone that it has created so far.
  Humans SetAllHumans() override { return HandOutTask(HumanGround::SetAllHumans()); }
  Humans SetHuman(const GroundAndHuman& group) override { return HandOutTask(HumanGround::SetHuman(group)); }
  // Makes every group one of friendly villagers.
  void Init() override { MakeAll(HumanType::Civilian); }

 private:
  Humans HandOutTask(const Humans& created) const;
};

}  // namespace velmarin
