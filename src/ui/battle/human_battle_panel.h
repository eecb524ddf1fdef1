// The battle's HUD: the strength of both camps, the deploy buttons, and the win, defeat and retreat popups.
#pragma once

#include <span>
#include <vector>

#include "core/game_resources.h"
#include "core/human_type.h"
#include "engine/assets/template.h"

namespace velmarin {

class Label;
class ResourceItemRoot;

class HumanBattlePanel final : public Component {
 public:
  // Its root carries a HumanButtonItem.
  Template battleButtonPrefab;
  Ref<Object> battleButtonRoot;
  Ref<Label> armyCount;
  Ref<Label> enemyCount;
  Ref<Object> battleWinPanel;
  Ref<Object> battleFailPanel;
  Ref<Object> battleRetreatPanel;
  Ref<ResourceItemRoot> winResourceRoot;
  // The reward of a win, until it has been paid.
  std::vector<GameResourceItem> winResource;

  void SetBattleButtons(std::span<const HumanType> humanTypes);
  void SetArmyCount(int count);
  void SetEnemyCount(int count);

  // The first of these in a battle blocks touches, and opens its popup a little later.
  void ShowWinPanel();
  void ShowFailPanel();
  void OpenWinPanel();
  void OpenFailPanel();

  // For the controls.
  void GetWinRes();
  void Close();
  void ShowRetreatPanel();
  void GamePause(bool isPause);

 private:
  void OnCreate() override;
  bool EndBattle();

  bool isPaused_ = false;
};

}  // namespace velmarin
