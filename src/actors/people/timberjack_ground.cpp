/*
 * Turns every group into timberjacks on creation, before OnStart can spawn them, which it does
 * only if hired time was left. SetAllTimberjack and TimeEnd later replace or dismiss the crew.
 */
#include "actors/people/timberjack_ground.h"

#include "core/game_data_manager.h"

namespace velmarin {

void TimberjackGround::OnCreate() {
  MakeAll(HumanType::Timberjack);
  isActive = GameDataManager::gameTimer.timberjackTimer > 0;
  if (isActive) onActive.Raise();
}

void TimberjackGround::OnStart() {
  if (isActive) SetAllTimberjack();
}

void TimberjackGround::SetAllTimberjack() {
  SetAllHumanDisable();
  HumanGround::OnStart();
  hasInstantiate = true;
}

void TimberjackGround::TimeEnd() {
  SetAllHumanDisable();
  hasInstantiate = false;
}

}  // namespace velmarin
