/*
 * Builds the buttons that give a bonus for a video, the clip itself and the overlay that follows
 * it. Both kinds of button start as an ordinary one with a hidden cover over it, and MakeVideo
 * then adds an AdsButton to the same object and hands it the cover. The bonus is bound to the
 * AdsButton's onPlayedAds, not to the click. A daily limit brings a second cover with its own
 * text.
 */
#include "content/ui/video_buttons.h"

#include <utility>

#include "content/icons.h"
#include "content/ui/glyphs.h"
#include "content/ui/kit.h"
#include "engine/assets/assets.h"
#include "engine/ui/canvas.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using namespace theme;
using kit::RectOf;

// A dark cover with a line of text over `face`, the part of a button that it takes the place of.
Label& AddCover(Object& face, std::string name, std::string text, float margin = kGap) {
  Object& cover = kit::Plate(face, std::move(name), palette::kHudInk.Shaded(1.6f)).object;
  // Out of the layout, so that it lies over the face instead of taking a place among the face's
  // other children.
  RectOf(cover).IgnoreLayout();
  cover.Hide();
  // The label is returned, not the cover. Callers reach the cover as the label's parent, so the
  // label must stay its direct child.
  return kit::Caption(cover, "Text", std::move(text), {.size = kBodyType}, Insets::Sides(margin));
}

// `waitText` has to come from AddCover, since its parent is taken as the whole cover.
AdsButton& MakeVideo(AnimatedButton& button, std::string adsId, Label& waitText) {
  auto& video = button.object.Add<AdsButton>();
  video.button = button;
  video.adsId = std::move(adsId);
  video.waitText = waitText;
  video.adsWaitUi = waitText.object.Parent();
  return video;
}

// Things of the islands, which circle the clip's emblem.
void AddCarousel(Object& parent) {
  constexpr float kRadius = 370;
  const std::array things{icons::Wood(),      icons::Gold(),    icons::Conch(), icons::Crop(),
                          icons::RedCrytal(), icons::Coconut(), icons::Plank(), icons::Startfish()};
  Object& wheel = UiRect::Create(parent, "Wheel").Sized({}).object;
  // The things are children of the wheel, so turning it carries them all and none needs a motion
  // of its own.
  kit::Spin(wheel, 0.1f);
  for (std::size_t i = 0; i < things.size(); ++i) {
    Object& thing = kit::Icon(wheel, "Thing", things[i], 180).object;
    // Eight things stand 360 / 8 = 45 degrees apart on a circle of radius 370: number 0 straight
    // up, number 4 straight down. Only the position is turned, so each icon starts upright.
    thing.SetLocalPosition(Euler(0, 0, 360.0f * i / things.size()) * kUp * kRadius);
  }
}

void BuildAdClip(Object& root) {
  root.Add<UiRect>();
  root.Add<Canvas>();
  // Takes the touches that miss the close button, so that nothing beneath the clip is pressed.
  root.Add<Image>(kWhite, Shape{.top = palette::kDeepSea, .bottom = palette::kShallows}).catchesTouches =
      true;
  RectOf(kit::Plate(root, "Glow", kWhite.WithAlpha(0.14f))).Sized(Vec2(960));
  AddCarousel(root);
  kit::Icon(root, "Island", icons::LargeIsland(), 440);
  RectOf(kit::Caption(root, "Title", "十二座小岛，等你来开拓", Outlined(kTitleType))).Tall(100).offset.y =
      620;
  RectOf(kit::Caption(root, "Note", "看完即可领取奖励，提前关闭则没有奖励", Outlined(kBodyType)))
      .Tall(60)
      .offset.y = -620;

  UiRect& safe = UiRect::Create(root, "Safe");
  // Only the countdown and the close button need to keep clear of notches and rounded corners; the
  // picture may run to the edges.
  safe.staysInSafeArea = true;
  Object& countdown = kit::Plate(safe.object, "Countdown", palette::kHudGlass).object;
  RectOf(countdown).Sized(Vec2(120)).Pin(anchor::kTopLeft, {kWideGap, -kWideGap});
  kit::Caption(countdown, "Seconds", {}, Outlined(kTitleType));
  RectOf(kit::IconButton(safe.object, "CloseBtn", glyphs::Cross(), kit::Role::Danger))
      .Pin(anchor::kTopRight, {-kWideGap, -kWideGap});
}

}  // namespace

AdsButton& kit::VideoButton(Object& parent, std::string name, std::string caption, std::string adsId) {
  AnimatedButton& button = TextButton(parent, std::move(name), std::move(caption), Role::Video);
  return MakeVideo(button, std::move(adsId), AddCover(button.object, "Wait", {}));
}

// Call it once for a button, as each call lays down another cover.
AdsButton& kit::LimitPerDay(AdsButton& video, int maxCount) {
  video.isLimitCount = true;
  video.maxCount = maxCount;
  video.maxCountTip = AddCover(video.object, "UsedUp", "今日广告次数已用完").object.Parent();
  return video;
}

// Makes two buttons with the same bonus: the free one gives it at the click, the other after a
// video. The free one starts hidden and is handed to the AdsButton, along with the flag for the
// free use.
AdsButton& hud::AddVideoButton(const Object& layer, Slot slot, const std::string& name, const Sprite& icon,
                               const std::string& caption, const Action& bonus) {
  AnimatedButton& freeButton = AddButton(layer, slot, name + "Free", icon, caption);
  Object& mark = kit::Plate(freeButton.object, "Free", palette::kUiGreen).object;
  RectOf(mark)
      .Sized(kCornerMarkSize)
      .CenterOn(anchor::kTopLeft, {kCornerMarkInset, -kCornerMarkInset})
      .IgnoreLayout();
  kit::Caption(mark, "Text", "免费", Outlined(kSmallType, EdgeOf(palette::kUiGreen)));
  freeButton.onClick.Listen(bonus);
  freeButton.object.Hide();

  AnimatedButton& button = AddButton(layer, slot, name, icon, caption);
  // Over the icon alone, so that the caption below stays whole.
  Label& wait = AddCover(button.object.At("Icon"), "Wait", {}, kTightGap);
  // `name` serves as the ad's id too, so renaming the button changes both.
  AdsButton& video = MakeVideo(button, name, wait);
  AddVideoMark(button.object);
  video.isAdsFree = true;
  video.adsFreeButton = freeButton;
  video.onPlayedAds.Listen(bonus);
  return video;
}

void AddNetLoadingPanel(UiManager& ui) {
  Object& panel = kit::Plate(ui.object, "NetLoading", palette::kHudInk.WithAlpha(0.55f), {}).object;
  panel.Hide();
  // On a card of its own, so that it never mixes with the panel that it covers.
  Object& card = kit::Plate(panel, "Card", palette::kHudInk.WithAlpha(0.9f), {.radius = 48}).object;
  RectOf(card).Sized({480, 360});
  // Raised by a wide gap, which leaves the foot of the card to the caption.
  RectOf(kit::Spinner(card, "Spinner", kWhite)).offset.y = kWideGap;
  RectOf(kit::Caption(card, "Text", "奖励马上就到", Outlined(kBodyType)))
      .Tall(60)
      .Pin(anchor::kBottom, {0, kWideGap});
  ui.netLoadingPanel = panel;
}

void RegisterAdClip() { Assets::RegisterTemplate("AdClip", BuildAdClip); }

}  // namespace velmarin
