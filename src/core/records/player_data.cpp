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
constexpr int kSuffixLength = 6;

std::string RandomSuffix() {
  std::array<std::uint8_t, 4> bytes{};
  Environment::Current().FillWithEntropy(bytes);
  return fmt::format("{:0{}}", std::abs(std::bit_cast<std::int32_t>(bytes) % kSuffixRange), kSuffixLength);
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
  playerName = DefaultName(playerId);
  level = 0;
  Reset();
}

std::string PlayerData::DefaultName(std::string_view playerId) {
  // Whole characters, though an id from a leaderboard may hold any: back over the bytes that continue one.
  std::size_t start = playerId.size();
  for (int count = 0; count < kSuffixLength && start > 0; ++count) {
    while (--start > 0 && (static_cast<unsigned char>(playerId[start]) & 0xC0) == 0x80) {
    }
  }
  return "编号" + std::string(playerId.substr(start));
}

int PlayerData::GetMaxHp() const { return ToCount(level * 100.0 + 500); }

int PlayerData::GetAttack() const { return ToCount(level * 50.0 + 50); }

int PlayerData::GetLevelUpPointCount() const { return level == 0 ? 1 : level; }

void PlayerData::Reset() { health = GetMaxHp(); }

}  // namespace velmarin
