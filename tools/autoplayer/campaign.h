// The route through the game, from a fresh save to its end, in the order that the tasks and villagers
// suggest.
#pragma once

#include <string_view>

#include "autoplayer/gatherer.h"

namespace velmarin {

class Campaign {
 public:
  explicit Campaign(Hands& hands) : hands_(hands), gatherer_(hands) {}

  // Throws when a goal cannot be reached.
  void Play();

 private:
  // Repeats `work` until the goal is met. Work that is cut short, as by a wreck, is begun again a few times.
  void Reach(std::string_view goal, const Hands::Condition& isMet, const Action& work);
  void Complete(int task, const Action& work);
  void Heal();

  // Buys sight of it at the view tower of `from`, goes there and opens its first chest.
  void Discover(Vec3Int island, Vec3Int from);
  void OpenFirstChest(Vec3Int island);
  void Help(Vec3Int island, int request);
  void Grant(Vec3Int island, bool isMainRequest);
  void Recruit();
  void Fight();
  void Trade();
  void BuildFloor();

  Hands& hands_;
  Gatherer gatherer_;
};

}  // namespace velmarin
