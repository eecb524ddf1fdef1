/*
 * Copies the player's level, name and share of health into the widgets when RefreshPanel is
 * called; nothing here follows the data, so a change shows only after another call.
 */
#include "ui/player_info_panel.h"

#include "core/game_data_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace velmarin {

void PlayerInfoPanel::RefreshPanel() {
  const PlayerData& player = GameDataManager::playerData;
  playerLevelText->text = std::to_string(player.level);
  playerNameText->text = player.playerName;
  healthSlider->SetValue(player.HealthShare());
}

void PlayerInfoPanel::SetChangePlayerNameTip() {
  changePlayerNameTip->SetShown(!GameDataManager::guide.firstChangePlayerName);
}

}  // namespace velmarin
