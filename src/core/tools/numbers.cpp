/*
 * Formats amounts and time spans as short text, and packs today's date into one integer. For an
 * amount, the sign is set aside, a unit is picked by magnitude, and the scaled value is rounded
 * and trimmed.
 */
#include <array>
#include <cmath>

#include "core/game_tools.h"
#include "engine/time/time.h"

namespace velmarin {
namespace {

struct Unit {
  double size;
  std::string_view suffix;
};

// Largest first, because the first unit that fits is taken.
constexpr auto kUnits = std::to_array<Unit>({{1e9, "B"}, {1e6, "M"}, {1e3, "K"}});

// Halves round up, as people round them; the formatter alone would round them to the even digit.
std::string WithDecimals(double amount, double unit, int decimals) {
  // For 1250 in thousands with one decimal, 12.5 steps round to 13, which gives 1.3.
  const double steps = std::pow(10.0, decimals);
  std::string text = fmt::format("{:.{}f}", std::round(amount * steps / unit) / steps, decimals);
  // Without the check on decimals, a whole 100 would be trimmed to 1.
  if (decimals > 0) text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string ShortMagnitude(double magnitude, int decimals) {
  if (magnitude < std::pow(10.0, -decimals)) return "0";
  for (const Unit& unit : kUnits) {
    if (magnitude >= unit.size) return WithDecimals(magnitude, unit.size, decimals).append(unit.suffix);
  }
  return WithDecimals(magnitude, 1, decimals);
}

}  // namespace

std::string GameTools::GetShortNumber(double num, int numberCount) {
  return (num < 0 ? "-" : "") + ShortMagnitude(std::abs(num), std::max(numberCount, 0));
}

std::string GameTools::TimeSpanToString(TimeSpan timeSpan, bool isHour) {
  using namespace std::chrono;
  // The sign and any fraction of a second are dropped: -65.9 seconds read 01:05.
  const seconds span = duration_cast<seconds>(abs(timeSpan));
  // The first field does not wrap: 25 hours read 25:00:00, and 61 minutes 61:05.
  const std::string minutesAndSeconds =
      fmt::format("{:02}:{:02}", (isHour ? span % hours(1) : span) / minutes(1), (span % minutes(1)).count());
  return isHour ? fmt::format("{:02}:{}", span / hours(1), minutesAndSeconds) : minutesAndSeconds;
}

int GameTools::GetDateTimeToday() {
  const std::chrono::year_month_day today = CalendarDay(Time::Now());
  const unsigned monthAndDay =
      static_cast<unsigned>(today.month()) * 100 + static_cast<unsigned>(today.day());
  // Day 7 of month 3 in year 2000 gives 20000307, so later days compare greater.
  return static_cast<int>(today.year()) * 10000 + static_cast<int>(monthAndDay);
}

}  // namespace velmarin
