/*
 * Turns the wall-clock time since the last stamp into iron and gold ore, limited by the room left
 * at the cave's level.
 */
#include "core/records/cave_data.h"

#include <algorithm>
#include <cmath>

#include "core/records/level_exp.h"
#include "core/wall_clock.h"
#include "engine/math/math.h"
#include "engine/math/random.h"

namespace velmarin {
namespace {

constexpr int kOrePerSecond = 2;
// One ore in this many is gold. A smaller batch has the same chance of holding one.
constexpr int kOrePerGold = 100;

bool DrawLuck() {
  ReseedFromClock();
  return Random().Range(0, kOrePerGold) == 0;
}

}  // namespace

void CaveData::Init() {
  WallClock::Restamp(lastGetResDateTime);
  caveRes = {{ResourcesType::IronOre, 0}, {ResourcesType::GoldOre, 0}};
}

// Level 0 holds 6000 and level 1 holds 8000.
int CaveData::GetCapacity() const { return ToCount(level * 2000.0 + 6000); }

int CaveData::GetResCount() const {
  int total = 0;
  for (const GameResourceItem& item : caveRes) total = AddCounts(total, item.count);
  return total;
}

int CaveData::GetMaxExp() const { return ToCount(GetCapacity() * (level + 2.0)); }

void CaveData::UpdateRes() {
  const double produced = std::floor(TotalSeconds(WallClock::Since(lastGetResDateTime)) * kOrePerSecond);
  // Less than half a second yields no whole ore; leaving the stamp alone lets short intervals add
  // up.
  if (produced <= 0) return;

  const double room = std::max(static_cast<double>(GetCapacity()) - GetResCount(), 0.0);
  const int batch = ToCount(std::min(room, produced));
  const bool isLucky = batch > 0 && batch < kOrePerGold && DrawLuck();
  // A batch of 250 gives 2 gold and 248 iron; a batch of 50 gives 1 gold with luck, otherwise
  // none.
  const int gold = isLucky ? 1 : batch / kOrePerGold;
  for (GameResourceItem& item : caveRes) {
    if (item.type == ResourcesType::IronOre) item.count = AddCounts(item.count, batch - gold);
    if (item.type == ResourcesType::GoldOre) item.count = AddCounts(item.count, gold);
  }
  // Stamped even when the cave is full, so time spent full earns nothing later.
  WallClock::Restamp(lastGetResDateTime);
}

void CaveData::AddExp(int addValue) { AddLevelExp(*this, addValue); }

}  // namespace velmarin
