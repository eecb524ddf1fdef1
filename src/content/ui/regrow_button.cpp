#include "content/ui/regrow_button.h"

#include "content/icons.h"
#include "content/sounds/sounds.h"
#include "content/ui/video_buttons.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/sound_manager.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

// Keeps the offer, paid or free, from being spent on an island where nothing would grow.
class OnlyWhileATreeIsDown final : public Component {
 public:
  explicit OnlyWhileATreeIsDown(AdsButton& video) : video_(video) {}

 private:
  void OnFrame() override {
    const auto& felled = GameDataManager::islandCutDownTreeDic;
    const auto here = felled.find(GameDataManager::lastStayIsland);
    const bool isAnyDown = here != felled.end() && !here->second.empty();
    video_->adsFreeButton->interactable = isAnyDown;
    if (video_->isActive != isAnyDown) video_->SetActive(isAnyDown);
  }

  Ref<AdsButton> video_;
};

}  // namespace

void AddRegrowButton(UiManager& ui, GameControl& control) {
  AdsButton& video =
      hud::AddVideoButton(*ui.islandPanel, hud::Slot::Right, "Regrow", icons::Regrow(), "复苏", [&control] {
        control.RefreshCurIslandTrees();
        control.GrowTreesGuideComplete();
        SoundManager::Instance->SetAndPlaySound(sounds::Appear());
      });
  ui.islandPanel->Add<OnlyWhileATreeIsDown>(video);
  // The hint is for the first use, which is the free one.
  ui.growTreesArrowTip = hud::AddHintArrow(video.adsFreeButton->object, anchor::kLeft);
}

}  // namespace velmarin
