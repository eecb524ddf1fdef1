// Moments on the device's local wall clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmarin {

// Microseconds hold any span between kNever and the year 9999 many times over.
using TimeSpan = std::chrono::microseconds;
using DateTime = std::chrono::local_time<TimeSpan>;

// The minimum date: the stamp of something that has not happened yet.
inline constexpr DateTime kNever = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

constexpr double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
constexpr double TotalMinutes(TimeSpan span) { return TotalSeconds(span) / 60; }
constexpr double TotalHours(TimeSpan span) { return TotalSeconds(span) / 3600; }
// Limited to ten thousand years either way, so that adding it to a date never overflows.
TimeSpan FromSeconds(double seconds);

DateTime StartOfDay(DateTime time);
std::chrono::year_month_day CalendarDay(DateTime time);
// Tenths of a microsecond since kNever.
std::int64_t Ticks(DateTime time);

// The form is "2026-03-02T09:00:00", with a fraction only where there is one.
std::string FormatDateTime(DateTime time);
std::optional<DateTime> ParseDateTime(std::string_view text);
// Any other form, given with the flags of strptime.
std::optional<DateTime> ParseDateTime(std::string_view text, const char* format);

}  // namespace velmarin
