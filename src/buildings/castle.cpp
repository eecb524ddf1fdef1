/*
 * Switches the castle between attackable and recovering, and stages its battles. A loop that runs
 * once a second measures the time since the last battle and sets the interaction and the bar to
 * match. StartBattle loads the battle prefab on first use and reuses it afterwards; SetHumanBattle
 * then fills one camp from the castle's own troops and the other from the player's army.
 */
#include "buildings/castle.h"

#include "actors/fighters/human_battle.h"
#include "actors/interaction.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/wall_timer.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/world_bubble.h"

namespace velmarin {
namespace {

constexpr float kLoadingSeconds = 1;
// Each win adds a tenth to the troops.
constexpr int kTenths = 10;
constexpr int kMostWinsCounted = 20;

void Muster(std::vector<HumanType>& camp, HumanType kind, int count) {
  // The check is needed because insert would take a negative count as a huge size.
  if (count > 0) camp.insert(camp.end(), count, kind);
}

}  // namespace

void Castle::OnCreate() { bar_ = object.Add<WorldBubble>(sliderPrefab, sliderOffset); }

Routine Castle::SetSlider() {
  const TimeSpan recovery = FromSeconds(recoverMinutes * 60);
  while (true) {
    const WallTimer rest = WallTimer::Of(GameDataManager::gameDateTime.lastBattleTime, recovery,
                                         GameDataManager::SaveGameDateTime);
    isOk = rest.IsOver();
    interaction->SetEnabled(isOk);
    bar_->SetWanted(!isOk);
    if (!isOk) {
      auto& slider = *bar_->Bubble().GetInChildren<Slider>();
      slider.SetValue(rest.Progress());
      slider.object.At<Label>("TimeText").text = rest.RemainingText();
    }
    co_await Seconds(1);
  }
}

void Castle::StartBattle() {
  if (battlePrefab_) {
    Game().ShowLoadingPanel(kLoadingSeconds, {});
    return SetHumanBattle();
  }
  Assets::LoadAsync<Template>(*this, "HumanBattle", [this](const Asset<Template>& prefab) {
    battlePrefab_ = prefab;
    SetHumanBattle();
  });
  // The condition also holds once the castle is gone, so the loading panel does not wait for a
  // prefab that nobody will store.
  Game().ShowLoadingPanel([castle = Ref(this)] { return !castle || castle->battlePrefab_; }, kLoadingSeconds);
}

void Castle::SetHumanBattle() {
  const int wins = std::clamp(GameDataManager::totalGamePlayData.winBattleCount, 0, kMostWinsCounted);
  humanBattle = battlePrefab_->Instantiate().Require<HumanBattle>();
  for (const auto& [kind, count] : enemy)
    Muster(humanBattle->campB.humen, kind, count * (kTenths + wins) / kTenths);
  for (const auto& [kind, count] : GameDataManager::army) Muster(humanBattle->campA.humen, kind, count);
  humanBattle->Init();
}

void Castle::StopBattle() {
  if (humanBattle) humanBattle->object.Destroy();
}

}  // namespace velmarin
