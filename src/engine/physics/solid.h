// A geometry at a place in the world, and the exact tests against it. Private to this folder.
#pragma once

#include <memory>
#include <optional>
#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/triangle_tree.h"

namespace velmarin {

// The hits that it returns name no collider yet, and their directions are of unit length.
class Solid {
 public:
  explicit Solid(Geometry geometry);
  Solid(const Solid&) = delete;
  Solid& operator=(const Solid&) = delete;

  // A new scale replaces the Bullet shape.
  void Resize(Vec3 scale);
  void Place(const Object& object);

  Vec3 Scale() const { return scale_; }
  bool IsMesh() const { return geometry_.kind == Geometry::Kind::Triangles; }
  // Null when it is scaled to nothing. The tests below need a shape.
  btCollisionShape* Shape() const { return shape_; }
  Vec3 Center() const { return center_; }
  Quat Rotation() const { return rotation_; }
  btTransform Transform() const { return ToBullet(center_, rotation_); }
  const Bounds& WorldBounds() const { return bounds_; }

  // Of a mesh, only triangles within `reach` are tried; without any the result is farther off than that.
  Vec3 ClosestPoint(Vec3 point, float reach) const;
  bool Touches(Vec3 center, float radius) const;
  // Neither may be a mesh.
  bool Overlaps(const Solid& other) const;
  std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance) const;
  std::optional<RayHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float maxDistance) const;

 private:
  Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation_) * (point - center_); }
  Vec3 ClosestOnCore(Vec3 localPoint) const { return glm::clamp(localPoint, -core_, core_); }
  std::optional<Crossing> Cross(Vec3 localFrom, Vec3 localTo) const;

  Geometry geometry_;
  std::shared_ptr<TriangleTree> triangles_;
  std::variant<std::monostate, btBoxShape, btCapsuleShape, btScaledBvhTriangleMeshShape> storage_;
  btCollisionShape* shape_ = nullptr;
  Vec3 scale_ = kZero;
  Vec3 center_ = kZero;
  Quat rotation_ = kNoRotation;
  // A box or a capsule is all that lies within `radius_` of a box that reaches `core_` from its centre.
  Vec3 core_ = kZero;
  float radius_ = 0;
  Bounds bounds_;
};

}  // namespace velmarin
