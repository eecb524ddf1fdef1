// Draws a leg as a chain of straight segments that reaches for a target.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace velmarin {

class LegIk final : public Component {
 public:
  // Iterative solves each frame afresh; Continous takes one pass from the last frame's pose.
  enum class IkType { Iterative = 0, Continous = 1 };

  // It is centred on `position` and points along `forward`. Its object is placed once the chain is solved.
  struct Segment {
    Ref<Object> transform;
    float length = 1;
    Vec3 position = kZero;
    Vec3 forward = kForward;

    float HalfLength() const { return length / 2; }
    Vec3 Head() const { return position + forward * HalfLength(); }
    Vec3 Tail() const { return position - forward * HalfLength(); }

    // Turns to the point, then puts its head there.
    void AdjustTo(Vec3 point);
    void MoveTo(Vec3 point) { position = point - forward * HalfLength(); }
    void LookAt(Vec3 point);
  };

  Ref<Object> ikTarget;
  // Optional. The joints of an iterative chain bend toward it.
  Ref<Object> poleTarget;
  // Optional. It is carried at the end of the chain.
  Ref<Object> tip;
  // Whether the chain hangs from this object.
  bool isMounted = false;
  IkType ikType = IkType::Iterative;
  int iterations = 4;

  // The look, read when it starts. A mesh is one unit long, along z, with its top on the outside of the bend.
  int segmentCount = 4;
  float segmentLength = 1;
  float minThickness = 0.01f;
  float maxThickness = 0.1f;
  Mesh segmentMesh;
  // Optional: another mesh for the last segment.
  Mesh endMesh;
  Material segmentMaterial;

  std::vector<Segment> segments;

 private:
  void OnStart() override;
  // After the walker and the foot have moved.
  void OnAfterFrame() override;

  void LayOutStraight();
  void LayOutArched(Vec3 bendAxis);
  void Reach();
  void Remount();
};

}  // namespace velmarin
