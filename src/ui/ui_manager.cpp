/*
 * Shows the player's notices and blocks touches. Popups from ShowTips stay until their button is
 * clicked, the two banners hide themselves after a few seconds, each by its own job, and small
 * messages wait in a queue that a single routine empties. StopTouch and ResumeTouch share a list
 * of ids, and the blocker stays up while any id is in it. OpenPopupsTop only measures what is open
 * and changes nothing.
 */
#include "ui/ui_manager.h"

#include <algorithm>
#include <utility>

#include "core/game_tools.h"
#include "core/pools/object_pool_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "ui/animated_button.h"
#include "ui/little_float_text.h"

namespace velmarin {
namespace {

constexpr float kNoticeSeconds = 3;
constexpr float kLittleTextInterval = 0.7f;

// A panel's backdrop covers the screen; what it holds open is its popup, on it or on one of its layers.
const Object* OpenPopupOf(const Object& part) {
  // Looks at the part itself and then one level down; hidden parts and hidden layers do not count
  // as open.
  if (!part.IsShown()) return nullptr;
  if (const Object* popup = part.Find("Popup")) return popup;
  for (const Object* layer : part.Children()) {
    if (const Object* popup = layer->IsShown() ? layer->Find("Popup") : nullptr) return popup;
  }
  return nullptr;
}

}  // namespace

void UiManager::ShowTips(const std::string& tip, const std::string& title, Action onClosed, bool isPauseGame,
                         const std::string& button) {
  Object* popup = Assets::Spawn("TipsUi", tipsRoot);
  if (!popup) return;
  // Pauses only once the popup exists, since the matching resume comes from its close button.
  if (isPauseGame) GameTools::GamePause("Tips");
  popup->At<Label>("Popup/Des").text = tip;
  popup->At<Label>("Popup/Title").text = title.empty() ? GameTools::GetTranslation("提示") : title;
  if (!button.empty()) popup->At<Label>("Popup/CloseBtn/Text").text = button;
  popup->At<AnimatedButton>("Popup/CloseBtn").onClick.Listen([=, onClosed = std::move(onClosed)] {
    // A second click on a popup that is already closing must not resume the game or run `onClosed`
    // again.
    if (popup->IsDoomed()) return;
    if (isPauseGame) GameTools::GameResume("Tips");
    if (onClosed) onClosed();
    popup->Destroy();
  });
}

void UiManager::ShowFloatText(std::string_view text) {
  floatText->text = GameTools::GetTranslation(text);
  ShowBriefly(*floatText->object.Parent(), floatTextHiding_);
}

void UiManager::ShowIslandLevelWarrning() { ShowBriefly(*islandLevelWarrning, warningHiding_); }

void UiManager::HideBanners() {
  floatTextHiding_.Stop();
  warningHiding_.Stop();
  floatText->object.Parent()->Hide();
  islandLevelWarrning->Hide();
}

void UiManager::ShowBriefly(Object& notice, Job& hiding) {
  // The earlier timer would cut the new notice short: shown at 0 s and again at 2 s, it should go
  // at 5 s, not at 3 s.
  hiding.Stop();
  hiding = After(kNoticeSeconds, [&notice] { notice.Hide(); });
  // Its animation starts over.
  notice.Hide();
  notice.Show();
}

void UiManager::ShowLittleFloatText(std::string text) {
  littleFloatText_.push_back(std::move(text));
  // A routine that is still running finds the new text by itself when its wait ends.
  if (!littleFloatTextRoutine_.IsRunning()) littleFloatTextRoutine_ = Start(SetLittleFloatText());
}

Routine UiManager::SetLittleFloatText() {
  while (!littleFloatText_.empty()) {
    Object& message = ObjectPoolManager::objectPool["LittleFloatText"]->Spawn().SetLocalScale(1);
    message.Require<LittleFloatText>().Init(littleFloatText_.front());
    // Popped only after Init has had the text, as this destroys the string at the front.
    littleFloatText_.pop_front();
    // Waits after the last message too, so that one queued right behind it still keeps its
    // distance.
    co_await Seconds(kLittleTextInterval);
  }
}

// Empty when no popup is open or none shows anything on the screen.
std::optional<float> UiManager::OpenPopupsTop() const {
  std::optional<float> top;
  for (const Object* layer : {&object.At("Panels"), tipsRoot.Get()}) {
    for (const Object* part : layer->Children()) {
      const Object* popup = OpenPopupOf(*part);
      if (!popup) continue;
      const UiRect& rect = popup->Require<UiRect>();
      const Rect shown = rect.ShownScreenRect();
      if (shown.IsEmpty()) continue;
      // As it stands once it has popped in.
      const float middle = rect.ScreenRect().Center().y;
      // Undoes the scale of a popup that is still growing about its middle: with the middle at
      // 500, the top at 600 and a scale of 0.5, it will reach 500 + 100 / 0.5 = 700. The floor of
      // 0.1 prevents a division by 0 and limits the stretch to ten times.
      const float reach = middle + (shown.max.y - middle) / std::max(popup->LocalScale().y, 0.1f);
      top = std::max(top.value_or(reach), reach);
    }
  }
  return top;
}

void UiManager::StopTouch(std::string_view id) {
  stopTouhId.emplace_back(id);
  StopTouhPanel->Show();
  Log::Info("StopTouch: {}", id);
}

void UiManager::ResumeTouch(std::string_view id) {
  // Takes out one entry at most; an id that is not held changes nothing in the list.
  if (const auto held = std::ranges::find(stopTouhId, id); held != stopTouhId.end()) stopTouhId.erase(held);
  if (stopTouhId.empty()) StopTouhPanel->Hide();
  Log::Info("ResumeTouch: {}", id);
}

}  // namespace velmarin
