/*
 * Lets the player edit a name in a popup and stores it on confirmation. `playerNameInput` holds
 * the pending text between the edit and ConfirmPlayerName, which alone writes it to the player
 * data. The first change is free, and later ones go through the ad button. A separate button
 * handler copies the group number.
 */
#include "control/player_name.h"

#include "control/game_control.h"
#include "core/build_settings.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/assets/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "services/ads/ads_button.h"
#include "ui/player_info_panel.h"
#include "ui/ui_manager.h"

namespace velmarin {

void PlayerName::OpenPlayerNamePanel() {
  Object* panel = Assets::Spawn("PlayerNamePanel", Ui().tipsRoot);
  if (!panel) return;
  auto& input = panel->At<TextField>("Popup/Input");
  auto& freeChange = panel->At<Button>("Popup/ChangeNameButton");
  auto& paidChange = panel->At<AdsButton>("Popup/AdsButton");

  // Starts from the current name, so confirming without an edit changes nothing.
  playerNameInput = GameDataManager::playerData.playerName;
  input.SetText(playerNameInput);
  // An illegal text shows the warning and disables both buttons, whichever of them is visible.
  input.onEndEdit.Listen([this, panel, &freeChange, &paidChange](const std::string& text) {
    playerNameInput = text;
    const bool isAllowed = GameTools::IsPlayerNameLegal(text);
    panel->At("Popup/Warrning").SetShown(!isAllowed);
    freeChange.interactable = isAllowed;
    paidChange.SetActive(isAllowed);
  });
  panel->At<Button>("Popup/CloseBtn").onClick.Listen([panel] { panel->Destroy(); });

  // The flag is set only when ConfirmPlayerName stores a different name, so closing the popup
  // doesn't use up the free change.
  const bool isFree = !GameDataManager::guide.hasChangedPlayerName;
  freeChange.object.SetShown(isFree);
  paidChange.object.SetShown(!isFree);
  (isFree ? freeChange.onClick : paidChange.onPlayedAds).Listen([this, panel] { ConfirmPlayerName(*panel); });

  // Opening the panel is enough to set this flag, whether or not the name is changed.
  Guides::CompleteGuide(&Guide::firstChangePlayerName);
  Ui().playerInfoPanel->SetChangePlayerNameTip();
}

void PlayerName::ConfirmPlayerName(Object& panel) const {
  std::string& name = GameDataManager::playerData.playerName;
  // The text is checked again here, on the value about to be stored. An illegal or unchanged name
  // is dropped without saving, and the panel closes all the same.
  if (GameTools::IsPlayerNameLegal(playerNameInput) && playerNameInput != name) {
    name = playerNameInput;
    GameDataManager::SavePlayerData();
    Guides::CompleteGuide(&Guide::hasChangedPlayerName);
  }
  panel.Destroy();
  Ui().playerInfoPanel->RefreshPanel();
}

void PlayerName::OnQQGroupButtonClick() {
  const std::string& number = BuildSettings::Current().playerGroup;
  GameTools::CopyString(number);
  // The number stands on the first line as it is; only the two lines below it are translated.
  Ui().ShowTips(fmt::format("{0}\n{1}\n{2}", number, GameTools::GetTranslation("有问题可加群反馈"),
                            GameTools::GetTranslation("已复制到剪切板")));
}

}  // namespace velmarin
