/*
 * Sweeps a sphere along each frame's stride, so that a fast ball cannot skip a thin obstacle
 * between two frames. Init fixes the direction and lights the fuse, so target and speed must be
 * set before it. A hit or the fuse, whichever comes first, leads to Release.
 */
#include "actors/fighters/bomb.h"

#include "core/game_tools.h"

namespace velmarin {

void Bomb::Init() {
  dir = Normalize(attackTargetPoint - object.Position());
  flyTime = 0;
  fuse_.Stop();
  fuse_ = After(maxLifeTime, [this] { Release(); });
}

void Bomb::OnFrame() {
  const float stride = moveSpeed * Time::Delta();
  if (stride == 0) return;
  flyTime += Time::Delta();
  for (const RayHit& hit : GameTools::SphereCastNonAlloc(object.Position(), bombRadius, dir, stride,
                                                         hitLayerMask, Triggers::Ignore)) {
    if (hit.collider == ownerCollider) continue;
    Log::Info("BombHit: {}", hit.collider->object.name);
    object.SetPosition(hit.point);
    return Release();
  }
  object.SetPosition(object.Position() + dir * stride);
}

void Bomb::Release() {
  // After a hit the fuse must not burst the ball a second time.
  fuse_.Stop();
  if (onHit) onHit(object.Position());
  object.Hide();
}

}  // namespace velmarin
