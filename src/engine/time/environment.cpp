/*
 * Hands out the device's clocks and random bytes behind an interface whose implementation can be
 * swapped at run time. Callers reach it through Current(), which gives the device's own until
 * Replace() has set another. Replace(nullptr) brings the device's back. The pointer is not owned,
 * so a replacement must outlive its use.
 */
#include "engine/time/environment.h"

#include <ctime>

#include <openssl/rand.h>

#include "engine/base/log.h"

namespace velmarin {
namespace {

namespace chrono = std::chrono;

class DeviceEnvironment final : public Environment {
 public:
  double Steady() const override {
    return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
  }

  // Adds the zone's offset, daylight saving included: at UTC+2, 10:00 becomes 12:00.
  DateTime LocalTime() const override {
    const auto now = UniversalTime();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime(now.time_since_epoch() + chrono::seconds(local.tm_gmtoff));
  }

  chrono::sys_time<TimeSpan> UniversalTime() const override {
    return chrono::floor<TimeSpan>(chrono::system_clock::now());
  }

  void FillWithEntropy(std::span<std::uint8_t> bytes) override {
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) Log::Fatal("no source of entropy");
  }
};

Environment* replacement = nullptr;

}  // namespace

Environment& Environment::Current() {
  static DeviceEnvironment device;
  return replacement ? *replacement : device;
}

void Environment::Replace(Environment* environment) { replacement = environment; }

}  // namespace velmarin
