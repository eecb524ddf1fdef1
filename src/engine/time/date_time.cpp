/*
 * Converts local times to and from text, seconds, days and ticks, all on a count of microseconds.
 * Parsing leaves the date and whole seconds to strptime and hands whatever follows to
 * ParseFraction, then checks the fields before joining them. Formatting goes through the date
 * library.
 */
#include "engine/time/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <date/date.h>

namespace velmarin {

namespace chrono = std::chrono;

namespace {

// Nothing at all, or a point and digits.
std::optional<TimeSpan> ParseFraction(std::string_view text) {
  if (text.empty()) return TimeSpan();
  if (text.size() < 2 || text[0] != '.') return std::nullopt;
  TimeSpan fraction{};
  TimeSpan unit = chrono::seconds(1);
  for (const char digit : text.substr(1)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    // For ".25" the unit falls to 100000 and then 10000 microseconds, giving 200000 + 50000. From
    // the seventh digit on it is 0, so further digits are checked but add nothing.
    unit /= 10;
    fraction += unit * (digit - '0');
  }
  return fraction;
}

}  // namespace

TimeSpan FromSeconds(double seconds) {
  constexpr double kLimit = TotalSeconds(chrono::years(10000));
  // Clamping would let a NaN through, and it has no integer value to round to.
  if (std::isnan(seconds)) return {};
  return chrono::round<TimeSpan>(chrono::duration<double>(std::clamp(seconds, -kLimit, kLimit)));
}

// Rounding down, not towards zero, keeps times before 1970 on their own day.
DateTime StartOfDay(DateTime time) { return chrono::floor<chrono::days>(time); }

chrono::year_month_day CalendarDay(DateTime time) {
  return chrono::year_month_day(chrono::floor<chrono::days>(time));
}

std::int64_t Ticks(DateTime time) { return (time - kNever).count() * 10; }

std::string FormatDateTime(DateTime time) {
  const date::local_time<TimeSpan> exact(time.time_since_epoch());
  const auto whole = chrono::floor<chrono::seconds>(exact);
  // Formatting microseconds prints six decimals even when they are zero, so a whole second is
  // formatted from the coarser value.
  return whole == exact ? date::format("%FT%T", whole) : date::format("%FT%T", exact);
}

std::optional<DateTime> ParseDateTime(std::string_view text) { return ParseDateTime(text, "%FT%T"); }

std::optional<DateTime> ParseDateTime(std::string_view text, const char* format) {
  // Not date::from_stream, which computes with an unset number when the seconds are malformed.
  const std::string terminated(text);
  // Fields that the format does not set stay zero: without a time the result is midnight, and
  // without a day of the month it is refused.
  std::tm fields{};
  const char* end = strptime(terminated.c_str(), format, &fields);
  if (!end) return std::nullopt;
  const auto fraction = ParseFraction(text.substr(end - terminated.c_str()));
  // strptime counts years from 1900 and months from 0, so March 2026 arrives as 126 and 2. It can
  // let 30 February through, which day.ok() then refuses.
  const auto day = chrono::year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
  if (!fraction || !day.ok() || fields.tm_sec >= 60) return std::nullopt;
  const DateTime time = chrono::local_days(day) + chrono::hours(fields.tm_hour) +
                        chrono::minutes(fields.tm_min) + chrono::seconds(fields.tm_sec) + *fraction;
  if (time < kNever) return std::nullopt;
  return time;
}

}  // namespace velmarin
