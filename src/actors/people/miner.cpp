/*
 * Directs the worker's search at objects tagged Stone, and passes each blow on as a hit if they
 * have a StonePit.
 */
#include "actors/people/miner.h"

#include "core/tag_manager.h"
#include "world/nature/stone_pit.h"

namespace velmarin {

void Miner::OnStart() {
  Worker::OnStart();
  lastAttackTime = Time::Game();
}

bool Miner::IsWork(const Object& candidate) const { return candidate.tag == TagManager::Stone; }

void Miner::Strike(Object& pit) {
  if (auto* stonePit = pit.Get<StonePit>()) stonePit->OnHit();
}

}  // namespace velmarin
