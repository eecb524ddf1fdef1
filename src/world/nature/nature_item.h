// The base of the pickups that give resources when the robot touches them.
#pragma once

#include <string>
#include <vector>

#include "core/game_resources.h"
#include "engine/scene/object.h"

namespace velmarin {

class NatureItem : public Component {
 public:
  // The reward popup's title.
  std::string itemName;
  std::vector<GameResourceItem> items;
  // The key of the effect that marks its appearance; empty for none.
  std::string selfEffect;
  // Gives its resources through the reward popup, not directly.
  bool isShowTreasurePanel = true;
  // Runs once, when the item is used up or destroyed.
  Action onRelease;

  // Puts the item with that key on the current island, in a later frame. It goes when it is used up.
  static void Place(std::string key, Vec3 position);

  virtual void OnHit() {}
  virtual void GetResourcesItem();
  void Release();
  void SetEffect();

 protected:
  void OnDestroy() override { Release(); }
  bool IsReleased() const { return isRelease_; }
  void Give(bool throughPopup);

 private:
  bool isRelease_ = false;
};

}  // namespace velmarin
