/*
 * Holds the exact geometry of one collider and answers closest-point, overlap and cast questions
 * about it. Boxes and rounded shapes are a core plus a radius: a box is all core, a sphere's core
 * is a point and a capsule's a segment along y. Resize builds the core and the Bullet shape for a
 * scale, then Place sets the centre, rotation and bounds, and queries rely on both. Local points
 * are turned back but keep the world's scale, which only meshes divide out.
 */
#include "engine/physics/solid.h"

#include <cmath>
#include <utility>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/scene/object.h"

namespace velmarin {
namespace {

constexpr float kSmallestScale = 1e-4f;
constexpr float kThinnestHalfBox = 1e-3f;

// Bullet's capsules lie along y.
Quat TurnOnto(Axis axis) {
  // A quarter turn about forward lays y along x, and one about right lays it along z. A capsule is
  // symmetric, so the sense of the turn does not matter.
  if (axis == Axis::Y) return kNoRotation;
  return axis == Axis::X ? AngleAxis(90, kForward) : AngleAxis(90, kRight);
}

// Keeps the nearest point over the triangles that Bullet hands it. If none is nearer than the
// fallback, the fallback is the answer.
struct NearestOnTriangles final : btTriangleCallback {
  NearestOnTriangles(Vec3 point, Vec3 fallback) : point(ToBullet(point)), nearest(ToBullet(fallback)) {}

  void processTriangle(btVector3* corners, int /*part*/, int /*triangle*/) override {
    btSubSimplexClosestResult result;
    solver.closestPtPointTriangle(point, corners[0], corners[1], corners[2], result);
    if (point.distance2(result.m_closestPointOnSimplex) < point.distance2(nearest)) {
      nearest = result.m_closestPointOnSimplex;
    }
  }

  btVector3 point;
  btVector3 nearest;
  btVoronoiSimplexSolver solver;
};

std::optional<Crossing> CrossBox(Vec3 from, Vec3 to, Vec3 halfSize) {
  // Goes in as the farthest fraction allowed and comes out as that of the entry.
  btScalar fraction = 1;
  btVector3 normal(0, 0, 0);
  const bool isHit =
      btRayAabb(ToBullet(from), ToBullet(to), ToBullet(-halfSize), ToBullet(halfSize), fraction, normal);
  // The normal stays zero if the segment enters through no face, because it starts inside.
  if (!isHit || normal.isZero()) return std::nullopt;
  // Bullet gives the normal that points into the box.
  return Crossing{fraction, -FromBullet(normal)};
}

// Where a line from outside first comes within `radius` of the origin.
std::optional<float> EnterRound(Vec3 from, Vec3 path, float radius) {
  // The fraction of the path at which it passes nearest the origin. From x = -5 along 10 with
  // radius 1 that is 0.5; the half chord is 0.1 of the path, so it enters at 0.4, where x is -1.
  const float toNearest = Ratio(-Dot(from, path), SqrLength(path));
  const float depth = radius * radius - SqrLength(from + path * toNearest);
  if (toNearest <= 0 || depth < 0) return std::nullopt;
  return toNearest - std::sqrt(depth / SqrLength(path));
}

// Solved exactly: Bullet's iteration is off by a hundredth of a unit, more on long rays.
std::optional<Crossing> CrossCapsule(Vec3 from, Vec3 to, float halfLength, float radius) {
  const Vec3 path = to - from;
  std::optional<float> first = EnterRound(Flat(from), Flat(path), radius);
  // The side counts only along the straight part. With half length 1 and radius 0.5, a level ray
  // at height 1.2 meets the endless cylinder but is dropped here, and the upper cap gives the hit.
  if (first && (*first < 0 || std::abs(from.y + path.y * *first) > halfLength)) first.reset();
  for (const float end : {-halfLength, halfLength}) {
    const std::optional<float> cap = EnterRound(from - kUp * end, path, radius);
    if (cap && (!first || *cap < *first)) first = cap;
  }
  if (!first || *first > 1) return std::nullopt;
  const Vec3 point = from + path * *first;
  // The vector from the nearest point of the segment has the length of the radius; CastRay
  // normalizes it.
  return Crossing{*first, point - kUp * std::clamp(point.y, -halfLength, halfLength)};
}

}  // namespace

Solid::Solid(Geometry geometry) : geometry_(std::move(geometry)) {}

void Solid::Resize(Vec3 scale) {
  scale_ = scale;
  shape_ = nullptr;
  core_ = kZero;
  radius_ = 0;
  const Vec3 size = glm::abs(scale);
  // So flat a scale leaves no shape, and PlacedShape::Refresh then keeps the collider out of the
  // index.
  if (std::min({size.x, size.y, size.z}) < kSmallestScale) return;

  switch (geometry_.kind) {
    case Geometry::Kind::Box:
      core_ = glm::max(glm::abs(geometry_.size) * size * 0.5f, kThinnestHalfBox);
      shape_ = &storage_.emplace<btBoxShape>(ToBullet(core_));
      break;
    case Geometry::Kind::Rounded: {
      const int along = static_cast<int>(geometry_.axis);
      const bool isSphere = geometry_.height <= 2 * geometry_.radius;
      // The height includes the caps. Height 2 and radius 0.5, stretched by 3 along the axis, keep
      // radius 0.5 and get a half segment of 3 - 0.5 = 2.5. A sphere takes the largest of all
      // three scales, as it cannot become an ellipsoid.
      radius_ = geometry_.radius *
                std::max({size[(along + 1) % 3], size[(along + 2) % 3], isSphere ? size[along] : 0});
      core_.y = std::max(geometry_.height * size[along] * 0.5f - radius_, 0.0f);
      shape_ = &storage_.emplace<btCapsuleShape>(radius_, 2 * core_.y);
      break;
    }
    case Geometry::Kind::Triangles:
      // The tree is built without scale and kept, so a later resize only wraps it anew.
      if (!triangles_) triangles_ = TriangleTree::Of(geometry_.mesh);
      if (!triangles_) break;
      shape_ = &storage_.emplace<btScaledBvhTriangleMeshShape>(&triangles_->Shape(), ToBullet(scale));
      break;
  }
}

void Solid::Place(const Object& object) {
  center_ = object.PointToWorld(geometry_.center);
  rotation_ = object.Rotation() * TurnOnto(geometry_.axis);
  if (shape_ && IsMesh()) {
    btVector3 min;
    btVector3 max;
    shape_->getAabb(Transform(), min, max);
    bounds_ = {FromBullet(min), FromBullet(max)};
    return;
  }
  // The columns are the turned axes; their absolute parts add up to the half extents. A square of
  // half size 1 turned by 45 degrees reaches 0.707 + 0.707 = 1.414.
  const glm::mat3 axes = glm::mat3_cast(rotation_);
  const Vec3 reach =
      glm::abs(axes[0]) * core_.x + glm::abs(axes[1]) * core_.y + glm::abs(axes[2]) * core_.z + radius_;
  bounds_ = {center_ - reach, center_ + reach};
}

Vec3 Solid::ClosestPoint(Vec3 point, float reach) const {
  const Vec3 local = ToLocal(point);
  if (shape_ && IsMesh()) {
    // The fallback lies farther away than `reach`, so finding no triangle can never pass for a
    // touch.
    NearestOnTriangles search(local, local + reach + 1.0f);
    std::get<btScaledBvhTriangleMeshShape>(storage_).processAllTriangles(&search, ToBullet(local - reach),
                                                                         ToBullet(local + reach));
    return center_ + rotation_ * FromBullet(search.nearest);
  }
  const Vec3 onCore = ClosestOnCore(local);
  // A point inside comes back unchanged: with radius 1, one at 0.5 from the core stays, and one at
  // 3 is pulled in to 1.
  return center_ + rotation_ * (onCore + ClampLength(local - onCore, radius_));
}

bool Solid::Touches(Vec3 center, float radius) const {
  if (IsMesh()) return Distance(ClosestPoint(center, radius), center) <= radius;
  const Vec3 local = ToLocal(center);
  return SqrLength(local - ClosestOnCore(local)) <= (radius + radius_) * (radius + radius_);
}

bool Solid::Overlaps(const Solid& other) const {
  // Both solids need a shape and neither may be a mesh, since these casts check nothing.
  // ShapeIndex keeps meshes off its trigger roster.
  const auto* a = static_cast<const btConvexShape*>(shape_);
  const auto* b = static_cast<const btConvexShape*>(other.shape_);
  // Bullet measures between the shapes without their margins; a capsule's margin is its radius.
  btGjkEpaSolver2::sResults gap;
  const bool isApart = btGjkEpaSolver2::Distance(a, Transform(), b, other.Transform(), {1, 0, 0}, gap);
  // Two spheres of radius 0.5 with centres 0.9 apart have a gap of 0.9 against margins of 1, so
  // they overlap. Without a gap only real penetration counts, because the solver also returns
  // false when it fails.
  return isApart ? gap.distance <= a->getMargin() + b->getMargin()
                 : gap.status == btGjkEpaSolver2::sResults::Penetrating;
}

std::optional<Crossing> Solid::Cross(Vec3 localFrom, Vec3 localTo) const {
  if (IsMesh()) {
    // Dividing both ends by the scale leaves the fraction along the segment unchanged.
    std::optional<Crossing> crossing = triangles_->Cross(localFrom / scale_, localTo / scale_);
    // Normals scale inversely: under a scale of (2, 1, 1), (1, 1, 0) becomes (0.5, 1, 0), which
    // still stands upright on the stretched slope.
    if (crossing) crossing->normal /= scale_;
    return crossing;
  }
  // A start inside or on the surface is no hit, and CrossCapsule relies on starting outside.
  if (SqrLength(localFrom - ClosestOnCore(localFrom)) <= radius_ * radius_) return std::nullopt;
  return geometry_.kind == Geometry::Kind::Box ? CrossBox(localFrom, localTo, core_)
                                               : CrossCapsule(localFrom, localTo, core_.y, radius_);
}

std::optional<RayHit> Solid::CastRay(Vec3 origin, Vec3 direction, float maxDistance) const {
  // A segment no longer than it has to be keeps the fraction precise.
  const float length = std::min(maxDistance, Distance(origin, bounds_.Center()) + Length(bounds_.Size()));
  // The length reaches past the far side of the bounds. For a shape 10 away with a diagonal of 2,
  // a cast of 100000 is cut to 12.
  const std::optional<Crossing> crossing = Cross(ToLocal(origin), ToLocal(origin + direction * length));
  if (!crossing) return std::nullopt;
  const float distance = crossing->fraction * length;
  return RayHit{nullptr, origin + direction * distance, Normalize(rotation_ * crossing->normal), distance};
}

std::optional<RayHit> Solid::CastSphere(Vec3 origin, float radius, Vec3 direction, float maxDistance) const {
  // Bullet's sweep is left for starts that are clear of the shape. A touching start has no travel
  // to take a normal from, so it faces back along the cast.
  if (Touches(origin, radius)) return RayHit{nullptr, ClosestPoint(origin, radius), -direction, 0};
  if (direction == kZero) return std::nullopt;

  const btSphereShape sphere(radius);
  const btTransform from = ToBullet(origin, kNoRotation);
  const btTransform to = ToBullet(origin + direction * maxDistance, kNoRotation);
  btCollisionObject target;
  btCollisionWorld::ClosestConvexResultCallback nearest(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(&sphere, from, to, &target, shape_, Transform(), nearest, 0);
  if (!nearest.hasHit()) return std::nullopt;
  // The fraction is of the whole sweep, so this is a distance only if `direction` has unit length.
  return RayHit{nullptr, FromBullet(nearest.m_hitPointWorld), FromBullet(nearest.m_hitNormalWorld),
                nearest.m_closestHitFraction * maxDistance};
}

}  // namespace velmarin
