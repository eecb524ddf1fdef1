/*
 * Counts the hits on a chest and opens it at the last one. Opening splits on maxHitCount: a
 * one-hit chest pays out at once and goes when its animation or shake ends, while a tougher one
 * delays both the payout and its own removal.
 */
#include "buildings/treasure.h"

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/play_sound.h"
#include "engine/animation/animator.h"
#include "engine/animation/shake_animation.h"
#include "engine/physics/collider.h"
#include "world/effects.h"

namespace velmarin {
namespace {

constexpr int kHealthPerHit = 100;
constexpr float kOpeningSeconds = 1;
constexpr float kHitEffectHeight = 1.5f;

ShakeAnimation& Shake(Object& model) {
  // The component is reused, so a hit during a shake starts it again.
  auto& shake = model.GetOrAdd<ShakeAnimation>();
  shake.duration = 0.5f;
  shake.strength = {0.5f, 0, 0.5f};
  shake.vibrato = 8;
  shake.Restart();
  return shake;
}

}  // namespace

void Treasure::OnStart() {
  Game().GuideOnce(&Guide::firstTreasure, object);
  // With 3 hits the health starts at 300; two hits bring it to 100, and the third opens the chest.
  // The count decides that, not the health.
  if (isShowItemHealthUi)
    Game().SetItemOrigHealth(object, maxHitCount * kHealthPerHit, maxHitCount * kHealthPerHit);
}

void Treasure::OnHit() {
  if (++hitCount == maxHitCount) {
    Open();
  } else {
    Shake(*modle);
    Game().ReduceItemHealth(object, kHealthPerHit);
  }
  ShowPassingEffect(hitEffectPrefab, object.Position() + kUp * kHitEffectHeight);
}

void Treasure::Open() {
  // Off first, so that the chest is not rammed again while it opens.
  object.Require<Collider>().SetEnabled(false);
  if (auto* opening = object.Get<Animator>()) {
    opening->On("Opened", [this] { DestroySelf(); }).Play("Open");
  } else {
    Shake(*modle).onComplete.Listen(*this, [this] { DestroySelf(); });
  }
  if (maxHitCount > 1) {
    After(kOpeningSeconds, [this] { AddTreasure(); });
  } else {
    AddTreasure();
  }
  if (auto* sound = object.Get<PlaySound>()) sound->Play(object.Position());
  ShowPassingEffect(treasureEffectPrefab, object.Position());
}

void Treasure::AddTreasure() {
  Game().ShowTreasureResourcePanel(treasureName, items);
  if (!isFirst) return;
  // The id is recorded along with the payout, not at the hit that opens the chest.
  GameDataManager::islandUsedFirstItemDic[GameDataManager::lastStayIsland].push_back(id);
  GameDataManager::SaveIslandUsedFirstItem();
}

void Treasure::DestroySelf() {
  // Without an Animator the shake takes 0.5 seconds, so the chest goes after about 1.5, behind the
  // payout at 1.
  if (maxHitCount > 1) {
    object.DestroyAfter(kOpeningSeconds);
  } else {
    object.Destroy();
  }
}

void Treasure::OnDestroy() {
  if (onRelease) onRelease();
}

}  // namespace velmarin
