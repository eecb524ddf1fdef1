#include "control/population.h"

#include "control/game_control.h"
#include "core/game_data_manager.h"

namespace velmarin {

void Population::AddHumen(HumanType type, int addCount) {
  int& soldiers = GameDataManager::army[type];
  soldiers = AddCounts(soldiers, addCount);
  Game().CheckArmyTask();
}

}  // namespace velmarin
