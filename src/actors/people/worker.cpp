#include "actors/people/worker.h"

namespace velmarin {
namespace {

constexpr float kSpread = 0.15f;
constexpr float kUnderfootSqrDistance = 0.5f;
constexpr double kPatienceSeconds = 10;

}  // namespace

Worker::Worker() : Chaser(kSpread) {}

void Worker::Act() {
  if (!hitCollider) lastIdleTime_ = Time::Game();
  // Side-steps cannot get around everything. It looks for other work rather than run at a wall for good.
  if (Time::Game() > std::max(lastIdleTime_, lastAttackTime) + kPatienceSeconds) DropTarget();
  Chaser::Act();
}

Object* Worker::ChooseTarget(Collider& collider) {
  Object& candidate = collider.AttachedBody()->object;
  const float sqrLength = SqrLength(candidate.Position() - object.Position());
  const bool isInRange = sqrLength > kUnderfootSqrDistance && sqrLength <= sqrDistance;
  return isInRange && IsWork(candidate) ? &candidate : nullptr;
}

void Worker::CheckAttackTarget() {
  if (hitTarget) Strike(*hitTarget);
  EndBlow();
}

}  // namespace velmarin
