// The arrow on the ground that walks with the robot and points to where it should go.
#pragma once

#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace velmarin {

// Only the oldest arrow is seen. The others wait with their model hidden, and may still arrive.
class GuideDirrectionArrow final : public Component {
 public:
  static inline auto& curGuideArrowList = PerRun<std::vector<Ref<GuideDirrectionArrow>>>();

  Ref<Object> model;
  Ref<Object> followTarget;
  // The arrow goes quietly if this does.
  Ref<Object> arriveTarget;
  float arriveDistance = 5;
  Action onArrived;

  void Arrive();

 private:
  static void RefreshList();

  void OnStart() override;
  void OnAfterFrame() override;
  void OnDestroy() override;
};

}  // namespace velmarin
