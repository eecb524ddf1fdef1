#include "core/game_tools.h"

namespace velmarin {

void GameTools::ReseedForShuffle() {
  // The offset keeps two shuffles within one tick of the clock apart.
  constexpr int kOffsetRange = 100000;
  ReseedFromClock(Random().Range(-kOffsetRange, kOffsetRange));
}

}  // namespace velmarin
