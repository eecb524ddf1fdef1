// How the buildings that level up by working gain their experience.
#pragma once

#include "engine/math/math.h"

namespace velmarin {

// One call raises the level by one at most. At the top level the bar stays full.
void AddLevelExp(auto& record, int addValue) {
  const int maxExp = record.GetMaxExp();
  if (record.level >= record.maxLevel) {
    record.exp = maxExp;
    return;
  }
  record.exp = AddCounts(record.exp, addValue);
  if (record.exp < maxExp) return;
  record.exp -= maxExp;
  ++record.level;
}

}  // namespace velmarin
