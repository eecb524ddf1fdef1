/*
 * Shows the soldiers on offer, sells them for crops, and sells the barracks' levels. The saved
 * record lies behind it all: DrawOffer fills it, UpdateHumanItems turns it into the counts and the
 * price on show, and a purchase charges that price and empties the record. While the panel is
 * open, a routine checks every second whether the offer has run out, and shows the new one if so.
 */
#include "buildings/barrack_panel.h"

#include <cmath>

#include <fmt/format.h>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/play_sound.h"
#include "core/wall_timer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/animated_button.h"
#include "ui/battle/human_image_item.h"
#include "ui/resource_item_root.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using namespace std::chrono_literals;

constexpr int kCropsPerSoldier = 10;
// At this mood an offer stands as drawn; a mood of 75 multiplies it by 1.5.
constexpr float kNeutralMood = 50;
constexpr Vec3 kPunch{0.2f, 0.2f, 0.2f};
constexpr float kPunchSeconds = 0.35f;

RecruitData& Record() { return GameDataManager::recruitData; }

void DrawOffer() {
  Record().InitHumem(Game().GetCurIslandLevel());
  GameDataManager::SaveRecruitData();
}

bool IsAtMaxLevel() { return Record().level >= Record().maxLevel; }

std::vector<GameResourceItem> LevelUpCost() {
  std::vector<GameResourceItem> cost = Game().recruitLevelUpRes.group;
  // The price rises with the level: at level 2, an item with a base count of 100 costs 300. Adding
  // 1.0 makes the product a double, so it can't overflow an int.
  for (GameResourceItem& item : cost) item.count = ToCount(item.count * (Record().level + 1.0));
  return cost;
}

}  // namespace

void BarrackPanel::OnCreate() {
  cropItemUi->type = ResourcesType::Crop;
  cropItemUi->Init();
  resourceRoot->readyChanged.Listen(*this, [this] { SetResources(); });
  Game().stockChanged.Listen(*this, [this](ResourcesType type) {
    // A hidden panel ignores the stock, as OnEnable brings it up to date anyway.
    if (type == ResourcesType::Crop && IsRunning()) UpdateHumanItems();
  });
}

void BarrackPanel::OnEnable() {
  ShowView(*defalut);
  ShowPanel();
  Start(AutoUpdateTimeText());
}

Routine BarrackPanel::AutoUpdateTimeText() {
  while (true) {
    co_await RealSeconds(1);
    if (UpdateTimeText()) UpdateHumanItems();
  }
}

void BarrackPanel::ShowView(const Object& view) const {
  for (const Ref<Object>& each : {defalut, levelUp, recruit}) each->SetShown(each.Get() == &view);
}

void BarrackPanel::ShowPanel() {
  // A record with fewer entries than the panel has slots gets a new offer, and the running hour is
  // left as it is.
  if (Record().humem.size() < recruitHumenItems.size()) DrawOffer();
  UpdateTimeText();
  for (const Ref<HumanImageItem>& counter : allHumenCount) {
    counter->isSetPlayerArmyCount = true;
    counter->Init();
  }
  UpdateHumanItems();
  levelText->text = levelText1->text =
      fmt::format("{0}: {1} / {2}", GameTools::GetTranslation("当前等级"), Record().level, Record().maxLevel);
  maxLevel->SetShown(IsAtMaxLevel());
  addLevelButton->interactable = !IsAtMaxLevel();
}

bool BarrackPanel::UpdateTimeText() {
  const auto nextRecruits = [this] {
    return WallTimer::Of(Record().lastRecruitTime, refreshHours * 1h, GameDataManager::SaveRecruitData);
  };
  const bool isOver = nextRecruits().IsOver();
  if (isOver) {
    // The stamp is moved first, because DrawOffer saves the record and so the stamp with it.
    SetLastRecruitTime();
    DrawOffer();
  }
  // The timer is made again because the stamp may have moved; the old one would still show the
  // hour that is over.
  const WallTimer wait = nextRecruits();
  recruitTimeText->text = fmt::format("{0}: {1}", GameTools::GetTranslation("刷新"), wait.RemainingText());
  recruitTimeSlider->SetValue(wait.Progress());
  return isOver;
}

void BarrackPanel::SetLastRecruitTime() const {
  using std::chrono::floor;
  DateTime& stamp = Record().lastRecruitTime;
  const DateTime now = Time::Now();
  stamp = floor<std::chrono::hours>(now) +
          (floor<std::chrono::seconds>(stamp) - floor<std::chrono::hours>(stamp));
  // With a stamp of 09:20:15, a return at 14:40 gives 14:20:15. At 14:05 that would lie ahead, so
  // it becomes 13:20:15.
  if (stamp > now) stamp -= 1h;
}

int BarrackPanel::Willing(int offered) const {
  // The factor's rounding error must not lift a whole number to the next one.
  constexpr double kRounding = 1e-4;
  // A mood of 60 gives a float just above 1.2, so an offer of 5 comes to slightly over 6 and would
  // round up to 7; less the margin, it gives 6. An offer of 4 gives 4.8, and so 5. An offer of 0
  // stays 0.
  return ToCount(std::ceil(static_cast<double>(moodInfluence) * offered - kRounding));
}

void BarrackPanel::UpdateHumanItems() {
  moodInfluence = GameDataManager::humanMoodValue / kNeutralMood;
  int total = 0;
  // Bounded by both sizes, since the record may hold fewer entries than there are slots.
  for (std::size_t i = 0; i < std::min(recruitHumenItems.size(), Record().humem.size()); ++i) {
    HumanImageItem& item = *recruitHumenItems[i];
    item.humanType = Record().humem[i].first;
    item.humanCount = Willing(Record().humem[i].second);
    item.Init();
    total = AddCounts(total, item.humanCount);
  }
  cropCount = ToCount(static_cast<double>(total) * kCropsPerSoldier);
  const bool isAffordable = Game().GetReourceCount(ResourcesType::Crop) >= cropCount;
  getHumanButton->interactable = total > 0 && isAffordable;
  cropItemUi->SetCount(cropCount);
  cropItemUi->SetReady(isAffordable);
}

void BarrackPanel::OnGetHumemButtonClick() {
  if (cropCount <= 0) return Ui().ShowTips(GameTools::GetTranslation("没有可招募的人类"));
  const GameResourceItem crops[] = {{ResourcesType::Crop, cropCount}};
  // Payment comes first: if it is refused, nobody joins and the offer stays.
  if (!Game().Pay(crops)) return;
  for (const Ref<HumanImageItem>& item : recruitHumenItems) {
    Game().AddHumen(item->humanType, item->humanCount);
    Tween::PunchScale(item->humanImage->object, kPunch, kPunchSeconds).InRealTime();
  }
  GameDataManager::SavePlayerArmy();
  // Emptied before ShowPanel, which fills the slots from the record and would put the same
  // soldiers up for sale again.
  Record().SetZero();
  GameDataManager::SaveRecruitData();
  ShowPanel();
  recruitSound->Play(object.Position());
}

void BarrackPanel::SetResources() {
  const std::vector<GameResourceItem> cost = LevelUpCost();
  if (IsAtMaxLevel() || cost.empty()) return resourceRoot->ClearAll();
  addLevelButton->interactable = resourceRoot->ShowCost(cost);
}

void BarrackPanel::OnAddLevelButtonClick() {
  // The cost depends on the present level, so it must be paid before AddLevel raises it.
  if (IsAtMaxLevel() || !Game().Pay(LevelUpCost())) return;
  Record().AddLevel();
  GameDataManager::SaveRecruitData();
  ShowPanel();
  // ShowPanel sets the button by the level alone, so this must follow it to let the next level's
  // cost decide.
  SetResources();
  Ui().ShowTips(GameTools::GetTranslation("最大招募人数增加"));
}

void BarrackPanel::OnRefreshButtonClick() {
  Record().lastRecruitTime = Time::Now();
  DrawOffer();
  ShowPanel();
}

}  // namespace velmarin
