/*
 * Formats log lines and hands them to the sink, or to standard error when none is set. The switch
 * and the sink are shared by the whole process. Fatal goes straight to standard error and aborts,
 * so a sink never sees its message.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

namespace velmarin {
namespace {

bool isEnabled = true;
Log::Sink currentSink;

std::string_view Prefix(Log::Level level) {
  if (level == Log::Level::Info) return "";
  return level == Log::Level::Warning ? "warning: " : "error: ";
}

}  // namespace

void Log::Fatal(std::string_view message) {
  fmt::print(stderr, "fatal: {}\n", message);
  std::abort();
}

void Log::SetEnabled(bool enabled) { isEnabled = enabled; }

void Log::SetSink(Sink sink) { currentSink = std::move(sink); }

void Log::Print(Level level, std::string_view line) { fmt::print(stderr, "{}{}\n", Prefix(level), line); }

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
  if (level == Level::Info && !isEnabled && !currentSink) return;
  fmt::memory_buffer buffer;
  fmt::vformat_to(fmt::appender(buffer), format, args);
  // Points into `buffer`, so a sink that keeps lines must copy them.
  const std::string_view line(buffer.data(), buffer.size());
  if (currentSink) {
    currentSink(level, line);
  } else {
    Print(level, line);
  }
}

}  // namespace velmarin
