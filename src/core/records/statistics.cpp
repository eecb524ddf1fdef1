/*
 * Resets the day's counters; the fresh record also stamps `today` anew.
 */
#include "core/records/statistics.h"

namespace velmarin {

void DailyData::Clear() { *this = {.refreshRecycleCount = refreshRecycleCount}; }

}  // namespace velmarin
