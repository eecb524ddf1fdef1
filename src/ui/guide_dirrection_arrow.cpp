/*
 * Keeps the arrows in a shared list by order of start and shows the front one's model. An arrow
 * leaves the list when destroyed, which lets the next appear.
 */
#include "ui/guide_dirrection_arrow.h"

#include "core/game_tools.h"

namespace velmarin {

void GuideDirrectionArrow::OnStart() {
  curGuideArrowList.emplace_back(this);
  RefreshList();
}

void GuideDirrectionArrow::RefreshList() {
  for (const auto& arrow : GameTools::ClearListNullItem(curGuideArrowList)) {
    arrow->model->SetShown(arrow == curGuideArrowList.front());
  }
}

void GuideDirrectionArrow::OnAfterFrame() {
  // Moves first, so that the heading and distance below are taken from this frame's position.
  if (followTarget) object.SetPosition(followTarget->Position());
  if (!arriveTarget) return object.Destroy();
  object.SetForward(Flat(arriveTarget->Position() - object.Position()));
  if (Distance(arriveTarget->Position(), object.Position()) < arriveDistance) Arrive();
}

void GuideDirrectionArrow::Arrive() {
  object.Destroy();
  if (onArrived) onArrived();
}

void GuideDirrectionArrow::OnDestroy() {
  std::erase(curGuideArrowList, Ref(this));
  RefreshList();
}

}  // namespace velmarin
