/*
 * Shows the cave's pile of ore and pays it out, once or doubled. Both opening the panel and coming
 * back to the game run Init, which updates the pile, saves it and redraws. Either way of
 * collecting adds experience in proportion to the pile and ends in EmptyPile, which starts the
 * pile anew, saves and redraws.
 */
#include "buildings/cave_panel.h"

#include <algorithm>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/play_sound.h"
#include "core/wall_clock.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/animated_button.h"
#include "ui/resource_item_root.h"

namespace velmarin {
namespace {

CaveData& Record() { return GameDataManager::caveData; }

std::vector<GameResourceItem> PileTimes(int multiply) {
  return ResourceGroup{Record().caveRes}.Times(multiply);
}

// Starting from 1.0 keeps the product in floating point, so twice a pile of 1,500,000,000 does not
// overflow before ToCount converts it.
int ExpFor(int multiply) { return ToCount(1.0 * multiply * Record().GetResCount()); }

std::string CapacityText(int pile, int capacity) {
  const std::string text =
      fmt::format("{} / {}", GameTools::GetShortNumber(pile), GameTools::GetShortNumber(capacity));
  // A pile exactly at capacity already counts as full and turns red.
  return pile < capacity ? text
                         : fmt::format("<color=#DE3838>{} ({})", text, GameTools::GetTranslation("已满"));
}

}  // namespace

// Collecting restamps the pile, so a pile that is shown must not miss what was dug in the background.
void CavePanel::OnCreate() {
  WallClock::CatchUpOnReturn(*this, [this] { Init(); });
}

void CavePanel::OnEnable() {
  Init();
  PausingPanel::OnEnable();
}

void CavePanel::Init() {
  CaveData& cave = Record();
  // A saved level above the maximum is lowered before the pile is updated or shown.
  cave.level = std::min(cave.level, cave.maxLevel);
  if (cave.caveRes.empty()) cave.Init();
  GetData();
  ShowPanel();
}

void CavePanel::GetData() {
  Record().UpdateRes();
  GameDataManager::SaveCaveData();
}

void CavePanel::ShowPanel() {
  const CaveData& cave = Record();
  levelText->text =
      fmt::format("{}: {} / {}", GameTools::GetTranslation("当前等级"), cave.level, cave.maxLevel);
  capacityText->text = CapacityText(cave.GetResCount(), cave.GetCapacity());
  SetResources();
  levelSlider->SetValue(Ratio(cave.exp, cave.GetMaxExp()));
  onFilled.Raise();
}

void CavePanel::SetResources() const {
  resourceRoot->ShowItems(Record().caveRes);
  getResButton->interactable = Record().GetResCount() > 0;
}

void CavePanel::OnGetResButtonClick() {
  // This must come before EmptyPile, because the payout and the experience are both read from the
  // pile.
  GetResourcesItem(1);
  EmptyPile();
}

void CavePanel::GetResourcesItem(int multiply) const {
  Game().Collect(PileTimes(multiply), *resourceRoot);
  Record().AddExp(ExpFor(multiply));
  getItemSound->Play(kZero);
}

void CavePanel::OnGetDoubleResButtonClick() {
  // The items and the experience are worked out when the popup opens, so they belong to the same
  // pile even if it is updated before the callback runs.
  Game().ShowTreasureResourcePanel(GameTools::GetTranslation("双倍奖励"), PileTimes(2),
                                   [this, exp = ExpFor(2)] {
                                     Record().AddExp(exp);
                                     getItemSound->Play(kZero);
                                     EmptyPile();
                                   });
}

void CavePanel::EmptyPile() {
  Record().Init();
  // This save also stores the experience that was added to the same record just before.
  GameDataManager::SaveCaveData();
  ShowPanel();
}

}  // namespace velmarin
