/*
 * Fields the soldiers of two camps, gives them layers, strength and weapons, and follows the
 * battle through their deaths. Init brings in the enemy and SetPlayerHuman adds to the player's
 * side; both go through Field, which creates the soldiers and has SetCampHuman equip them. Each
 * soldier's onDie is tied to the counters here: the last enemy's death brings the win, and a
 * player's soldier's death prompts the check for defeat. ClearAllHuman resets the lists and
 * counts.
 */
#include "actors/fighters/human_battle.h"

#include <algorithm>

#include "actors/fighters/bow.h"
#include "actors/fighters/ranged_human.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/layers.h"
#include "core/tag_manager.h"
#include "engine/math/random.h"
#include "ui/battle/human_battle_panel.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr float kSlowdown = 0.8f;
constexpr float kSearchRadius = 30;
constexpr int kHealth = 1000;

struct BattleStatistics {
  HumanType kind;
  float attackInterval;
  int damage;
  bool runs = true;
  bool changesTarget = false;
};

// A kind without a row here keeps the strength that it came with.
constexpr BattleStatistics kStatistics[] = {
    {.kind = HumanType::Archer, .attackInterval = 4, .damage = 150},
    {.kind = HumanType::Bomberman, .attackInterval = 8, .damage = 200, .runs = false, .changesTarget = true},
    {.kind = HumanType::Guard, .attackInterval = 2, .damage = 100},
    {.kind = HumanType::Swordsman, .attackInterval = 2, .damage = 100},
};

// This has to happen before the soldier starts, since its OnStart reads isFastMove to decide
// whether to copy the walking speed.
void Drill(AttackHuman& soldier, const BattleStatistics& statistics, LayerMask attackLayer) {
  soldier.findTargetDistance = kSearchRadius;
  soldier.isRandomAttackTarget = true;
  soldier.attackLayer = attackLayer;
  soldier.health = kHealth;
  soldier.attackInterval = statistics.attackInterval;
  soldier.damage = statistics.damage;
  soldier.isFastMove = statistics.runs;
  soldier.isChangeTargetAfterAttack = statistics.changesTarget;
}

void Arm(RangedHuman& shooter, const ArrowSO& projectiles) {
  Bow& bow = *shooter.object.GetInChildren<Bow>();
  shooter.fastMoveSpeed *= kSlowdown;
  // An arrow covers the square of this speed in a second, so going from 6 to 4.8 cuts the ground
  // covered from 36 to about 23 units.
  bow.ArrowFlightSpeed *= kSlowdown;
  bow.overrideArrowSO = projectiles;
}

HumanBattlePanel& Hud() { return *Ui().humanBattlePanel; }

}  // namespace

void HumanBattle::Init() {
  battleCamera->Show();
  isEnd = false;
  SetEnemy();
  Hud().SetArmyCount(armyCount);
}

void HumanBattle::SetEnemy() {
  campB_Human = Field(false);
  // Each enemy reports its own death, so enemyCount needs no polling.
  for (const Ref<Human>& enemy : campB_Human) enemy->onDie.Listen(*this, [this] { EnemyDie(); });
  enemyCount = static_cast<int>(campB_Human.size());
  Hud().SetEnemyCount(enemyCount);
}

void HumanBattle::SetPlayerHuman(HumanType humanType, const Action& onDie) {
  // The list is replaced, not extended, so that Field creates just the new soldier and not the
  // earlier ones again.
  campA.humen = {humanType};
  for (const Ref<Human>& soldier : Field(true)) {
    campA_Human.push_back(soldier);
    soldier->onDie.Listen(*this, [this, onDie] {
      // The caller's handler runs before the check for defeat, so that a change it makes to the
      // army is taken into account.
      if (onDie) onDie();
      CheckPlayFail();
      ArmyDie();
    });
  }
  Hud().SetArmyCount(++armyCount);
}

HumanGround::Humans HumanBattle::Field(bool isCampA) {
  humanGround->groundAndHumens = {campB, campA};
  ReseedFromClock();
  HumanGround::Humans humen = humanGround->SetHuman(isCampA ? campA : campB);
  // One mask serves both for finding targets and for blasts, so a bomb's blast looks only for the
  // other camp's layer.
  const LayerMask opponents{isCampA ? layers::kCampB : layers::kCampA};
  SetCampHuman(isCampA, humen, isCampA ? layers::kCampA : layers::kCampB, opponents, opponents);
  for (const Ref<Human>& human : humen) human->isShowDieText = false;
  return humen;
}

void HumanBattle::SetCampHuman(bool isCampA, const HumanGround::Humans& humen, Layer layer,
                               LayerMask attackLayer, LayerMask damageLayer) const {
  for (const Ref<Human>& human : humen) {
    Object& body = human->object;
    body.SetLayer(layer);
    body.tag = TagManager::AttackHuman;
    // Walkers copy this speed when they start, so they are slowed as well, provided that the cut
    // comes first.
    human->moveSpeed *= kSlowdown;

    const auto* statistics = std::ranges::find(kStatistics, human->humanType, &BattleStatistics::kind);
    if (statistics != std::end(kStatistics)) Drill(body.Require<AttackHuman>(), *statistics, attackLayer);
    if (auto* archer = body.Get<Archer>()) Arm(*archer, isCampA ? campArrowA : campArrowB);
    if (auto* thrower = body.Get<Bomberman>()) {
      Arm(*thrower, isCampA ? campBombA : campBombB);
      thrower->damageLayer = damageLayer;
    }
  }
}

void HumanBattle::EnemyDie() {
  // With three enemies the count goes 2, 1, 0, and only the third death wins.
  if (--enemyCount == 0) PlayerWin();
  Hud().SetEnemyCount(enemyCount);
  Game().CountStatistic(&DailyData::battleKillEnemyCount, &TotalGamePlayData::battleKillEnemyCount);
}

void HumanBattle::ArmyDie() {
  Hud().SetArmyCount(--armyCount);
  Game().CountStatistic(&DailyData::battleKillPlayArmyCount, &TotalGamePlayData::battleKillPlayArmyCount);
}

void HumanBattle::CheckPlayFail() {
  const auto hasSoldiers = [](const auto& kind) { return kind.second > 0; };
  // An army with no entries at all also counts as having no soldiers.
  if (std::ranges::none_of(GameDataManager::army, hasSoldiers)) Hud().ShowFailPanel();
}

void HumanBattle::PlayerWin() {
  // Once a result has been announced, killing the last enemy brings no second panel or reward.
  if (isEnd) return;
  Hud().ShowWinPanel();
  Game().TaskComplete(task::kWinBattle);
  Game().CountStatistic(&DailyData::winBattleCount, &TotalGamePlayData::winBattleCount);
  GameDataManager::gameDateTime.lastBattleTime = Time::Now();
  // Saving comes last, so that the win and its time are in what is written.
  GameDataManager::SaveGameDateTime();
  GameDataManager::SaveDailyData();
  GameDataManager::SaveTotalGamePlayData();
}

void HumanBattle::ClearAllHuman() {
  humanGround->SetAllHumanDisable();
  campA_Human.clear();
  campB_Human.clear();
  // The counts are set directly, because soldiers removed this way raise no onDie to lower them.
  armyCount = enemyCount = 0;
  Hud().SetArmyCount(0);
  Hud().SetEnemyCount(0);
}

}  // namespace velmarin
