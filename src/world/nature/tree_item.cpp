/*
 * Throws the item out at the start and pays on the first touch that counts, using the guide's
 * saved list to decide whether its kind still needs the popup.
 */
#include "world/nature/tree_item.h"

#include <algorithm>

#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/play_sound.h"
#include "engine/physics/body.h"

namespace velmarin {
namespace {

constexpr float kUntouchableSeconds = 1;

// True the first time that it is asked about a kind.
bool Introduce(ResourcesType type) {
  auto& introduced = GameDataManager::guide.resourcePanel;
  if (std::ranges::count(introduced, type) > 0) return false;
  introduced.push_back(type);
  GameDataManager::SaveGuide();
  return true;
}

}  // namespace

void TreeItem::OnStart() {
  object.Require<Body>().velocity = GameTools::RandomOnCircle(speed) + kUp * speedY;
  showSound->Play(object.Position());
  SetEffect();
  startTime_ = Time::Game();
}

void TreeItem::OnHit() {
  // A touch before OnStart finds no start time and is ignored too.
  if (IsReleased() || !startTime_ || Time::Game() - *startTime_ < kUntouchableSeconds) return;
  hideSound->Play(object.Position());
  // Introduce records the kind as a side effect, so it is asked only if the popup is not already
  // due.
  Give(isShowTreasurePanel || (!items.empty() && Introduce(items.front().type)));
  Release();
}

}  // namespace velmarin
