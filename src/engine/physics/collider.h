// The solid shape of an object, or a trigger volume: what rays, overlaps, bodies and presses meet.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/math/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace velmarin {

class Body;
class PlacedShape;

enum class Axis { X, Y, Z };

// A collider's form, in its object's own frame.
struct Geometry {
  enum class Kind { Box, Rounded, Triangles };

  Kind kind = Kind::Box;
  Vec3 center = kZero;
  Vec3 size = kZero;
  // A rounded form is a capsule along `axis`, or a sphere when its height is no more than its width.
  float radius = 0;
  float height = 0;
  Axis axis = Axis::Y;
  Mesh mesh;
};

// It follows its object's place, scale and layer, and answers from the moment that they change. It is not
// there while it is disabled, hidden, or scaled to nothing.
class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger stops nothing. It reports the colliders that enter and leave it, to the components on both
  // objects and on those of their bodies, if one of the two has a body and their layers collide. Nothing is
  // reported for a collider that is taken away inside it. Set this when making the collider.
  bool isTrigger = false;

  // A finger has come down on it, or has been lifted over it after that. The interface does not shield it.
  Event<> onPress;
  Event<> onRelease;

  // The nearest body on or above its object.
  Body* AttachedBody() const;
  // In the world.
  Bounds WorldBounds() const;
  // The point itself when it lies inside.
  Vec3 ClosestPoint(Vec3 point) const;

 protected:
  explicit Collider(Geometry geometry);

 private:
  friend class Body;
  friend class TriggerWatch;

  void OnEnable() override;
  void OnDisable() override;
  void OnPlacementChanged() override;

  std::unique_ptr<PlacedShape> shape_;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero)
      : Collider({.kind = Geometry::Kind::Box, .center = center, .size = size}) {}
  explicit BoxCollider(Bounds bounds) : BoxCollider(bounds.Size(), bounds.Center()) {}
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero)
      : Collider({.kind = Geometry::Kind::Rounded, .center = center, .radius = radius}) {}
};

class CapsuleCollider final : public Collider {
 public:
  // The height includes both caps.
  CapsuleCollider(float radius, float height, Vec3 center = kZero, Axis axis = Axis::Y)
      : Collider({.kind = Geometry::Kind::Rounded,
                  .center = center,
                  .radius = radius,
                  .height = height,
                  .axis = axis}) {}
};

// For scenery: a surface with no inside, which rays meet from the front. Bodies land on it, but it is no part
// of a falling body, it cannot be a trigger, and triggers do not notice it. Those of one mesh share their
// data.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(Mesh mesh) : Collider({.kind = Geometry::Kind::Triangles, .mesh = std::move(mesh)}) {}
};

}  // namespace velmarin
