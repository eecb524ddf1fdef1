// The rock that shuts the miners into the cave, until a missile breaks it.
#pragma once

#include "world/nature/break_item.h"

namespace velmarin {

class StoneDoor final : public BreakItem {
 public:
  // Sets the miners to work, the first time.
  static void OnStoneDoorBreak();

 private:
  void OnEnable() override;
  void OnStart() override { onBreak.Listen(OnStoneDoorBreak); }
};

}  // namespace velmarin
