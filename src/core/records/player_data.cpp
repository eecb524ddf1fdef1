#include "core/records/player_data.h"

#include <array>
#include <bit>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/math/math.h"
#include "engine/time/environment.h"

namespace velmarin {
namespace {

constexpr int kSuffixRange = 100000;

std::string RandomSuffix() {
  std::array<std::uint8_t, 4> bytes{};
  Environment::Current().FillWithEntropy(bytes);
  return fmt::format("{:06}", std::abs(std::bit_cast<std::int32_t>(bytes) % kSuffixRange));
}

// Tenths of a microsecond since the start of 1601, in universal time.
std::int64_t FileTimeNow() {
  constexpr std::chrono::sys_days kEpoch = std::chrono::year(1601) / 1 / 1;
  return (Environment::Current().UniversalTime() - kEpoch).count() * 10;
}

}  // namespace

void PlayerData::Init() {
  const std::string suffix = RandomSuffix();
  playerId = std::to_string(FileTimeNow()) + suffix;
  playerName = "编号" + suffix;
  level = 0;
  Reset();
}

int PlayerData::GetMaxHp() const { return ToCount(level * 100.0 + 500); }

int PlayerData::GetAttack() const { return ToCount(level * 50.0 + 50); }

int PlayerData::GetLevelUpPointCount() const { return level == 0 ? 1 : level; }

void PlayerData::Reset() { health = GetMaxHp(); }

}  // namespace velmarin
