#include "actors/people/worker.h"

namespace velmarin {
namespace {

constexpr float kSpread = 0.15f;
constexpr float kUnderfootSqrDistance = 0.5f;

}  // namespace

Worker::Worker() : Chaser(kSpread) {}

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
