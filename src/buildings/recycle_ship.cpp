/*
 * Hides the ship from a player below its level, and otherwise announces it once with a tip and a
 * guide arrow.
 */
#include "buildings/recycle_ship.h"

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr float kArrowDistance = 6;

}  // namespace

void RecycleShip::OnStart() {
  // Level 4 hides the ship, level 5 keeps it.
  if (GameDataManager::playerData.level < recycleLevel) return object.Hide();
  if (GameDataManager::guide.isFirstRecycle) return;
  Ui().ShowTips(GameTools::GetTranslation("有新邻居到达"));
  Game().SetGuideDirectionArrow(true, *guideArrowPosition, {}, kArrowDistance);
  GameControl::CompleteGuide(&Guide::isFirstRecycle);
}

}  // namespace velmarin
