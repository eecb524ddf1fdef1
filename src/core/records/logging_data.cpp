/*
 * Derives the mill's limits from its level and passes experience to the shared levelling rule.
 */
#include "core/records/logging_data.h"

#include "core/records/level_exp.h"
#include "engine/base/log.h"

namespace velmarin {

int LoggingData::GetRate() const { return AddCounts(level, 1); }

// Level 0 holds 1000, level 3 holds 4000.
int LoggingData::GetMaxCapacity() const { return ToCount(level * 1000.0 + 1000); }

int LoggingData::GetMaxExp() const { return ToCount(level * 20000.0 + 10000); }

void LoggingData::AddExp(int addValue) {
  AddLevelExp(*this, addValue);
  Log::Info("Logging Add Exp: {}", addValue);
}

}  // namespace velmarin
