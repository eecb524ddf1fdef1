/*
 * Draws and adjusts the barracks' offer of soldiers, one entry for each kind.
 */
#include "core/records/recruit_data.h"

#include <algorithm>
#include <array>

#include "engine/math/random.h"

namespace velmarin {

void RecruitData::InitHumem(int islandLevel) {
  using enum HumanType;
  constexpr std::array kSoldiers{Archer, Bomberman, Guard, Swordsman};
  const int typicalCount = AddCounts(level, islandLevel);

  humem.clear();
  HumanType kind = Guard;
  while (humem.size() < kSoldiers.size()) {
    // The list is empty at first, so Guard leads every offer; after that, kinds are redrawn until
    // one is not yet listed.
    while (std::ranges::count(humem, kind, &std::pair<HumanType, int>::first) > 0)
      kind = Random().Pick(kSoldiers);
    // With a typical count of 1, a draw of -1 gives 0, which is raised to 1.
    humem.emplace_back(kind, std::max(AddCounts(typicalCount, Random().Range(-1, 2)), 1));
  }
}

int RecruitData::GetHumanCount() const {
  int total = 0;
  for (const auto& [kind, count] : humem) total = AddCounts(total, count);
  return total;
}

void RecruitData::SetZero() {
  for (auto& [kind, count] : humem) count = 0;
}

void RecruitData::AddLevel() {
  if (level < maxLevel) ++level;
}

}  // namespace velmarin
