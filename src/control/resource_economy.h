// Every gain and every payment, and how the player is shown it.
#pragma once

#include <list>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/game_resources.h"
#include "core/human_type.h"
#include "engine/base/event.h"
#include "engine/math/curve.h"
#include "engine/scene/object.h"

namespace velmarin {

class Image;
class ResourceItemRoot;
class TreasureResourcePanel;

class ResourceEconomy {
 public:
  // A flying icon's share of its way, over its one second.
  Curve moveImageCurve{{0, 0}, {1, 1}};

  // Raised on each change of the stock, once it is made.
  Event<ResourcesType> stockChanged;

  // The stock. A payment is a negative count, and never takes it below 0. With `isDelay` the save may wait.
  void AddGameResource(ResourcesType type, int addCount, bool isDelay);
  int GetReourceCount(ResourcesType type) const;

  // A cost is checked as a whole, and paid as a whole or not at all.
  bool CanAfford(std::span<const GameResourceItem> cost) const;
  bool Pay(std::span<const GameResourceItem> cost);
  // Gains something out in the world, with an icon that floats up from there.
  void Gather(GameResourceItem item, Vec3 worldPosition);
  // Gains what a list shows, with icons that fly from it to the resource bar.
  void Collect(std::span<const GameResourceItem> items, ResourceItemRoot& shownIn);
  // Pauses and offers the items in the reward popup. `onCompleted` runs when that has closed.
  void ShowTreasureResourcePanel(std::string title, std::vector<GameResourceItem> items,
                                 Action onCompleted = {});

  void SetResourceUiImage(ResourcesType resourceType, Vec3 worldPosition, int count);
  void SetResourceMovingImage(Image& startImage, ResourcesType type);

  // The resource bar. Only its first counter stays up; the others show for a moment.
  void OpenGamePanel();
  void RefreshResourcesPanel();
  void ShowAllRes() { RefreshResourcesPanel(); }

  // These open nothing for a kind that has no description.
  void ShowResTipsUi(ResourcesType resourcesType);
  void ShowHumanTipsUi(HumanType type);

 protected:
  void InitResourcesPanel();
  void CollectOpenRewards();

 private:
  struct OpenReward {
    std::vector<GameResourceItem> items;
    Action onCompleted;
    Ref<TreasureResourcePanel> popup;
  };

  Routine SetNextAddResUi();
  Routine ImageMove(Ref<Object> moveImage, Vec2 startSize, Ref<Image> targetImage);
  void ShowCounters(int leastStock);

  // The changes that the bar has yet to show.
  std::map<ResourcesType, int> nextUiAddItemsDic_;
  std::list<OpenReward> openRewards_;
};

}  // namespace velmarin
