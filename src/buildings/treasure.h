// A chest that the robot breaks open by ramming it.
#pragma once

#include <string>
#include <vector>

#include "core/game_resources.h"
#include "engine/scene/object.h"

namespace velmarin {

class Treasure final : public Component {
 public:
  // The reward popup's title; its usual one when empty.
  std::string treasureName;
  std::vector<GameResourceItem> items;
  // An island's first chest is remembered by its id once it has been opened, and never comes back.
  bool isFirst = false;
  int id = 0;
  int maxHitCount = 3;
  int hitCount = 0;
  bool isShowItemHealthUi = false;
  // The part that shakes. An Animator on the chest opens it instead, with a state "Open" and an event
  // "Opened".
  Ref<Object> modle;
  // The keys of the effects for each hit and for the opening; empty for none.
  std::string hitEffectPrefab;
  std::string treasureEffectPrefab;
  // Runs when the chest is destroyed.
  Action onRelease;

  void OnHit();
  void AddTreasure();
  void DestroySelf();

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Open();
};

}  // namespace velmarin
