/*
 * Shows the picture and the count of a kind of soldier, and can turn the picture into a button for
 * its tips.
 */
#include "ui/battle/human_image_item.h"

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/animated_button.h"

namespace velmarin {

void HumanImageItem::OnCreate() {
  // Read once, at creation; changing the flag later neither adds nor removes the button.
  if (!isShowHumanDes) return;
  humanImage->catchesTouches = true;
  humanImage->object.Add<AnimatedButton>().onClick.Listen(*this, [this] { ShowHumanTipsUi(); });
}

void HumanImageItem::Init() {
  humanImage->sprite = humanImage->overrideSprite = GameControl::HumanLook(humanType).sprite;
  // Without the flag, Init shows the humanCount that is already set.
  if (isSetPlayerArmyCount) humanCount = GameTools::TryGetValue(GameDataManager::army, humanType);
  SetCount();
}

void HumanImageItem::SetCount() { countText->text = std::to_string(humanCount); }

void HumanImageItem::ShowHumanTipsUi() { Game().ShowHumanTipsUi(humanType); }

}  // namespace velmarin
