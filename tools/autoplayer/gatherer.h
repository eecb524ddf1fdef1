// Gets whatever a goal costs, each resource from its source, and does the chores that come up on the way.
#pragma once

#include <vector>

#include "autoplayer/hands.h"
#include "core/game_resources.h"

namespace velmarin {

class Gatherer {
 public:
  using Cost = std::vector<GameResourceItem>;

  explicit Gatherer(Hands& hands) : hands_(hands) {}

  // Returns on any island, with all of it in stock.
  void Obtain(const Cost& cost);
  // One tree, on this island if it is peaceful and has any left.
  void FellTree();
  // Collects task rewards and spends level-up points.
  void DoChores();
  // Goes there, and repairs the building on that site if it lies in ruins.
  void MakeUsable(Vec3Int island, std::string_view site);

 private:
  // One round of work toward having that much.
  void Produce(GameResourceItem wanted);
  bool FellTreeHere();
  void PickUpLoot();
  // Lets the timers run: by felling where trees stand, which is never wasted.
  void PassTime();
  void EmptyWarehouse(Vec3Int island);
  void SawPlanks(int count);
  void Harvest();
  void Smelt(int count);
  void Beachcomb();

  Hands& hands_;
  // What ramming did not get.
  std::vector<Ref<Object>> givenUp_;
};

}  // namespace velmarin
