// Collects the log's lines for as long as it exists.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace velmarin {

class LogCapture {
 public:
  LogCapture() {
    Log::SetSink([this](Log::Level, std::string_view line) { lines_.emplace_back(line); });
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { Log::SetSink({}); }

  // How many lines hold `text`.
  int Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        lines_, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
  }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace velmarin
