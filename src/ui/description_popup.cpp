/*
 * Fills a popup about a resource or a kind of soldier. Each Init looks up the picture and texts of
 * its kind and passes them to the shared Fill, which does the translating, so they are handed over
 * untranslated.
 */
#include "ui/description_popup.h"

#include "control/game_control.h"
#include "core/game_tools.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace velmarin {

void DescriptionPopup::Fill(Image& image, const Sprite& sprite, const std::string& title,
                            const std::string& des) {
  image.overrideSprite = sprite;
  titleText->text = GameTools::GetTranslation(title);
  desText->text = GameTools::GetTranslation(des);
}

void DescriptionPopup::OnDestroy() {
  if (onRelease) onRelease();
}

void ResTipsUi::Init(ResourcesType kind, const std::optional<std::string>& des) {
  type = kind;
  const ResourceImageConfigItem& look = GameControl::ResourceLook(kind);
  // A given text wins even when it is empty; only nullopt falls back to the configured one.
  Fill(*resImage, look.sprite, look.title, des.value_or(look.des));
}

void HumanTipsUi::Init(HumanType kind, const std::optional<std::string>& des) {
  type = kind;
  const HumanImageConfigItem& look = GameControl::HumanLook(kind);
  Fill(*humanImage, look.sprite, look.title, des.value_or(look.des));
}

}  // namespace velmarin
