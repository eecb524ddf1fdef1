#include "engine/time/date_time.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <date/date.h>

namespace velmarin {

namespace chrono = std::chrono;

TimeSpan FromSeconds(double seconds) {
  constexpr double kLimit = TotalSeconds(chrono::years(10000));
  if (std::isnan(seconds)) return {};
  return chrono::round<TimeSpan>(chrono::duration<double>(std::clamp(seconds, -kLimit, kLimit)));
}

DateTime StartOfDay(DateTime time) { return chrono::floor<chrono::days>(time); }

chrono::year_month_day CalendarDay(DateTime time) {
  return chrono::year_month_day(chrono::floor<chrono::days>(time));
}

std::int64_t Ticks(DateTime time) { return (time - kNever).count() * 10; }

std::string FormatDateTime(DateTime time) {
  const date::local_time<TimeSpan> exact(time.time_since_epoch());
  const auto whole = chrono::floor<chrono::seconds>(exact);
  return whole == exact ? date::format("%FT%T", whole) : date::format("%FT%T", exact);
}

std::optional<DateTime> ParseDateTime(std::string_view text) { return ParseDateTime(text, "%FT%T"); }

std::optional<DateTime> ParseDateTime(std::string_view text, const char* format) {
  std::istringstream stream{std::string(text)};
  date::local_time<TimeSpan> parsed;
  date::from_stream(stream, format, parsed);
  if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
  const DateTime time(parsed.time_since_epoch());
  if (time < kNever) return std::nullopt;
  return time;
}

}  // namespace velmarin
