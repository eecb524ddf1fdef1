/*
 * Gives newly created civilians the main task's index when isMainTask is on, then answers with the
 * whole humanList instead of the newcomers.
 */
#include "actors/people/task_human_ground.h"

#include "actors/people/civilian.h"

namespace velmarin {

HumanGround::Humans TaskHumanGround::HandOutTask(const Humans& created) const {
  for (const Ref<Human>& human : created) {
    auto* villager = human->object.Get<Civilian>();
    if (!isMainTask || !villager) continue;
    villager->hasMainHumanTask = true;
    villager->humanTaskIndex = taskIndex;
  }
  return humanList;
}

}  // namespace velmarin
