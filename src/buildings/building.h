// Whether a building stands or lies in ruins, which the save remembers for each island.
#pragma once

#include <string>

#include "core/config/resource_group.h"
#include "engine/scene/object.h"

namespace velmarin {

class Building final : public Component {
 public:
  // Unique on its island.
  std::string id;
  // For the repair panel.
  std::string title;
  std::string destroyDes;
  ResourceGroup repairBuildingItems;

  // Until it starts, this is the state in which the first visit finds it.
  bool isDestroyed = false;
  int health = 0;
  int maxHealth = 1000;

  // One of these two is raised at the start, and again with every change.
  Event<> destroyed;
  Event<> notDestroyed;
  // Just before `destroyed`, when damage is the cause.
  Event<> onDestroying;

  // Makes this the building that the controller's entries and the repair panel act on.
  void SetBuildingRepairData();
  // Damage is negative. Only a building with less than 100 health can be healed.
  void AddHealth(int addValue);
  // Makes it stand again. Its health comes back when it next starts.
  void Repair();

 private:
  void OnStart() override;
  void RecordNews() const;
  bool TakeNews() const;
};

}  // namespace velmarin
