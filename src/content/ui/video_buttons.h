// The controls that offer a bonus for a video, and what is seen while one plays.
#pragma once

#include <string>

#include "content/ui/hud.h"
#include "services/ads/ads_button.h"

namespace velmarin {

class UiManager;

namespace kit {

// For a panel. Bind the bonus to its `onPlayedAds`.
AdsButton& VideoButton(Object& parent, std::string name, std::string caption, std::string adsId);
// Caps a day's videos. The button then says so itself when they are used up.
AdsButton& LimitPerDay(AdsButton& video, int maxCount);

}  // namespace kit

namespace hud {

// For the HUD, with one free use first: until then the button `name` + "Free" stands in its place.
AdsButton& AddVideoButton(const Object& layer, Slot slot, const std::string& name, const Sprite& icon,
                          const std::string& caption, const Action& bonus);

}  // namespace hud

// The overlay that covers the hand-over after a video.
void AddNetLoadingPanel(UiManager& ui);
// The template "AdClip".
void RegisterAdClip();

}  // namespace velmarin
