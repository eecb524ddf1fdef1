// Questions about the colliders in the world, and the fixed step that moves bodies and works triggers.
#pragma once

#include <optional>
#include <span>

#include "engine/base/ref.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace velmarin {

struct RayHit {
  Ref<Collider> collider;
  Vec3 point = kZero;
  Vec3 normal = kZero;
  float distance = 0;
};

// Whether a query sees trigger colliders.
enum class Triggers { Include, Ignore };

// A direction need not be of unit length; a zero direction hits nothing.
class Physics {
 public:
  static constexpr float kStep = 0.02f;
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  // The nearest hit. A ray misses a shape that it starts in.
  static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                       LayerMask mask = LayerMask::All(),
                                       Triggers triggers = Triggers::Include);

  // These fill `results` as far as it reaches, each collider once, and return how many they wrote. The casts
  // give the nearest first; a sphere that touches a collider where it starts hits it at distance 0.
  static int RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::span<RayHit> results,
                        LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);
  static int SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                           std::span<RayHit> results, LayerMask mask = LayerMask::All(),
                           Triggers triggers = Triggers::Include);
  static int OverlapSphere(Vec3 center, float radius, std::span<Collider*> results,
                           LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);

  // Which layers bump into each other and work each other's triggers; at first all do. This replaces every
  // pairing of `layer`, in both directions. Queries are not affected.
  static void SetCollidingLayers(Layer layer, LayerMask others);

  // For the App, once each frame: takes the steps that game time has made due, and delivers presses.
  static void Step();
};

}  // namespace velmarin
