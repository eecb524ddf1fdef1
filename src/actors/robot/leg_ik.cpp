/*
 * Poses a chain of segments between this object and ikTarget. OnStart builds them; OnAfterFrame
 * then works on the segments' own positions and directions, and moves the scene objects only once
 * the result stands. Reach pulls the chain to the target from its far end, and Remount sets it
 * back on its root.
 */
#include "actors/robot/leg_ik.h"

#include <cmath>

#include "engine/base/log.h"

namespace velmarin {
namespace {

constexpr int kBendSearchSteps = 16;

// The angle at each joint, in radians, at which `count` segments of length 1 span `distance`.
float BendToSpan(float distance, float count) {
  float least = 0;
  // At this bend the chain closes into a ring and spans nothing, so the answer lies below it.
  float most = 2 * kPi / count;
  for (int i = 0; i < kBendSearchSteps; ++i) {
    // The span shrinks as the bend grows, so one that is still too long calls for more bend. Two
    // segments at a right angle span 1.41.
    const float bend = (least + most) / 2;
    (std::sin(count * bend / 2) / std::sin(bend / 2) > distance ? least : most) = bend;
  }
  // Stays 0, a straight chain, when the distance is beyond the chain's full length.
  return least;
}

}  // namespace

void LegIk::Segment::AdjustTo(Vec3 point) {
  LookAt(point);
  MoveTo(point);
}

void LegIk::Segment::LookAt(Vec3 point) {
  const Vec3 direction = Normalize(point - position);
  // A point at the segment's own position gives no direction, so the former one is kept.
  if (direction != kZero) forward = direction;
}

void LegIk::OnStart() {
  for (int i = 0; i < segmentCount; ++i) {
    const float thickness =
        Lerp(minThickness, maxThickness, static_cast<float>(i) / static_cast<float>(segmentCount));
    Object& segment = object.AddChild(fmt::format("Segment {}", i));
    segment.SetLocalScale({thickness, thickness, segmentLength});
    segment.Add<MeshRenderer>(endMesh && i == segmentCount - 1 ? endMesh : segmentMesh, segmentMaterial);
    segments.push_back({segment, segmentLength, object.Position()});
  }
}

void LegIk::OnAfterFrame() {
  if (segments.empty()) return;
  const Vec3 toPole = poleTarget ? poleTarget->Position() - object.Position() : kUp;
  const Vec3 across = Normalize(Cross(toPole, ikTarget->Position() - object.Position()));
  // With the target in line with the pole the cross product vanishes, and the bend still needs an
  // axis.
  const Vec3 bendAxis = across == kZero ? object.Right() : across;

  switch (ikType) {
    // This goes on from the last frame's pose, while the iterative kind lays the chain out anew
    // each frame.
    case IkType::Continous:
      Reach();
      break;
    case IkType::Iterative:
      poleTarget ? LayOutArched(bendAxis) : LayOutStraight();
      for (int i = 0; i < iterations; ++i) Reach();
      break;
    default:
      Log::Error("IKType Behaviour Not Defined");
      return;
  }

  for (const Segment& segment : segments) {
    segment.transform->SetPosition(segment.position)
        .SetForward(segment.forward, Cross(segment.forward, bendAxis));
  }
  if (tip) tip->SetPosition(segments.back().Head());
}

void LegIk::LayOutStraight() {
  Vec3 position = kZero;
  for (Segment& segment : segments) {
    segment.position = position;
    position.z += segmentLength;
  }
}

// An even arch from the root to the target: the passes then have nothing left to bend the wrong way.
void LegIk::LayOutArched(Vec3 bendAxis) {
  const auto count = static_cast<float>(segments.size());
  const Vec3 span = ikTarget->Position() - object.Position();
  const float bend = Degrees(BendToSpan(Ratio(Length(span), segmentLength), count));
  // Spreads the angles evenly about the straight line to the target, so that the arch ends on it:
  // three segments with a bend of 30 degrees get -30, 0 and 30.
  float angle = -bend * (count - 1) / 2;
  for (Segment& segment : segments) {
    segment.forward = AngleAxis(angle, bendAxis) * Normalize(span);
    angle += bend;
  }
  // Only directions have been set so far; this derives the positions from them.
  Remount();
}

void LegIk::Reach() {
  Vec3 point = ikTarget->Position();
  for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
    segment->AdjustTo(point);
    point = segment->Tail();
  }
  // The pass may have pulled the chain off its root. Moving it back can take the end off the
  // target again, which further passes reduce.
  if (isMounted) Remount();
}

void LegIk::Remount() {
  Vec3 joint = object.Position();
  for (Segment& segment : segments) {
    segment.MoveTo(joint + segment.forward * segment.length);
    joint = segment.Head();
  }
}

}  // namespace velmarin
