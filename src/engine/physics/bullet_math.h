// Between the engine's vectors and Bullet's. Private to this folder.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/math.h"

namespace velmarin {

// Handedness changes none of the arithmetic, so the numbers carry over as they are.
inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline Bounds Around(Vec3 a, Vec3 b, float margin = 0) {
  return {glm::min(a, b) - margin, glm::max(a, b) + margin};
}

}  // namespace velmarin
