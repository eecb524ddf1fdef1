/*
 * Draws one counter. The list sets `type` and calls Init, which finds the animator, takes on the
 * kind's colour and sprite and notes the text's own colour; SetCount, SetAddCount and SetReady
 * then change what is shown. Both forms of SetCount go through ShowCount, which also brings the
 * object back up and keeps its animation from hiding it too soon. The optional parts are tested
 * before each use.
 */
#include "ui/resource_item_ui.h"

#include <utility>

#include "control/game_control.h"
#include "core/game_tools.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/animated_button.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr float kScaleInSeconds = 0.6f;

void MakeTappable(Image& image, Action onTap) {
  image.catchesTouches = true;
  image.object.GetOrAdd<AnimatedButton>().onClick.Listen(std::move(onTap));
}

}  // namespace

void ResourceItemUI::OnCreate() {
  // The kind is read at the tap, not here, because ResourceItemRoot sets `type` only after it has
  // made the counter.
  if (isShowResDes) MakeTappable(*itemImage, [this] { Game().ShowResTipsUi(type); });
  if (notReadyImage)
    MakeTappable(*notReadyImage, [] { Ui().ShowTips(GameTools::GetTranslation("资源不足")); });
}

void ResourceItemUI::OnEnable() { ScaleIn(); }

void ResourceItemUI::Init() {
  animator_ = object.Get<Animator>();
  CheckAddText();
  ClearAddText();
  // SetReady puts this colour back when the kind is not covered, so it has to be read before the
  // text is first tinted.
  if (countText) origColor_ = countText->style.color;
  const ResourceImageConfigItem& look = GameControl::ResourceLook(type);
  if (bg) bg->color = look.color;
  itemImage->sprite = look.sprite;
  itemImage->overrideSprite = {};
  object.name = NameOf(type);
}

void ResourceItemUI::SetCount(int count) { ShowCount(GameTools::GetShortNumber(count)); }

void ResourceItemUI::SetCount(int count, int allCount) {
  // The placeholders swap the order: a count of 50 with an allCount of 20 puts the 20 in front.
  ShowCount(fmt::format("{1}/{0}", GameTools::GetShortNumber(count), GameTools::GetShortNumber(allCount)));
  ScaleIn();
}

void ResourceItemUI::ShowCount(std::string text) {
  if (countText) countText->text = std::move(text);
  object.Show();
  if (!animator_) return;
  // A counter that is standing starts its stay afresh. One that is leaving turns back from the
  // matching point: 0.3 of the way through "Hide" becomes 0.7 of "Show". The clamp keeps a time
  // past 1 from going below 0.
  if (animator_->CurrentState() == "Stay") {
    animator_->Play("Stay");
  } else if (animator_->CurrentState() == "Hide") {
    animator_->Play("Show", Clamp01(1 - animator_->NormalizedTime()));
  }
}

void ResourceItemUI::SetAddCount(int addCount) {
  if (addCount != 0 && addText)
    addText->text = (addCount > 0 ? "+" : "") + GameTools::GetShortNumber(addCount);
}

void ResourceItemUI::SetReady(bool isReady) {
  if (readyImage) readyImage->object.SetShown(isReady);
  if (notReadyImage) notReadyImage->object.SetShown(!isReady);
  if (countText && isChangeTextColor) countText->style.color = isReady ? readyColor : origColor_;
}

void ResourceItemUI::CheckAddText() {
  // Goes by the order of the enum: Wood and the kinds before it get the flag. Init must have set
  // animator_ first.
  if (animator_ && type <= ResourcesType::Wood) animator_->SetFlag("Static", true);
}

void ResourceItemUI::ClearAddText() {
  if (addText) addText->text.clear();
}

void ResourceItemUI::ScaleIn() {
  if (!isDoScaleAnim) return;
  // Each call grows the counter from nothing again, with one tween that is kept and restarted. It
  // runs in real time, so a pause does not leave the counter at 0.
  object.SetLocalScale(0);
  if (!scaleTweener_) {
    scaleTweener_ = Tween::Scale(object, kOne, kScaleInSeconds).With(Ease::OutCubic).InRealTime().Reusable();
  }
  scaleTweener_.Restart();
}

}  // namespace velmarin
