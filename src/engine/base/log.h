// The game's log: plain lines on standard error.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace velmarin {

class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
  }

  // Ends the process over a mistake in the code, never over bad input.
  [[noreturn]] static void Fatal(std::string_view message);

  // Switching the log off mutes informational lines on standard error; a sink still gets them all.
  static void SetEnabled(bool enabled);
  // Sends every line to `sink` instead of standard error. An empty sink undoes that.
  static void SetSink(Sink sink);
  // Writes a line to standard error whatever the settings: for a sink that passes lines on.
  static void Print(Level level, std::string_view line);

 private:
  static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace velmarin
