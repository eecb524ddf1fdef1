// The mine cave as it is seen from outside: the trapped miners' call for help, and later the miner who now
// and then comes out with a lucky find.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class WorldBubble;

class Cave final : public Component {
 public:
  // Shown until the door is broken.
  Ref<WorldBubble> tipUi;
  // His own bubble comes and goes with him.
  Ref<Object> treasureMiner;
  // Raised when it starts, if the door was broken on an earlier visit.
  Event<> onFoundOpen;

  void CloseTreasureMiner() const { treasureMiner->Hide(); }

 private:
  void OnEnable() override { Start(CheckMinerTreasure()); }
  void OnStart() override;
  void OnFrame() override;
  Routine CheckMinerTreasure() const;
};

}  // namespace velmarin
