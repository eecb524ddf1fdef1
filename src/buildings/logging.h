// The lumber mill: it saws the wood that it is loaded with into planks, and makes up for time away.
#pragma once

#include "core/game_data_manager.h"
#include "engine/scene/object.h"

namespace velmarin {

class ParticleSystem;

class Logging final : public Component {
 public:
  LoggingData& loggingData = GameDataManager::loggingData;
  ResourcesType outType = ResourcesType::Plank;
  Ref<ParticleSystem> loggingEffect;
  // Raised when planks have gone straight to the stock.
  Event<> onSawn;

  bool HasWork() const { return loggingData.capacity >= loggingData.proportion; }
  // Runs that many cycles at once, as far as the wood lasts: through the reward popup, for time away, and
  // booked when it closes; or at once, after `sawnLive` of the game's running time or none.
  void AddRes(int cycleCount, bool isShowTreasurePanel, TimeSpan sawnLive = {});
  // Finishes all the loaded wood.
  void FastWork();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  // Pays the cycles that the mill missed while nobody watched, through the reward popup.
  void CatchUp();
  Routine Work();
  int MissedCycles() const;
  double WoodPerCycle() const;
};

}  // namespace velmarin
