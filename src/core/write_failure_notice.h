// Tells the player that a file of theirs is no longer being written, and why in a word: once when the writes
// begin to fail, and again only after one has worked in between. The game goes on, and each later write
// tries again.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/result.h"

namespace velmarin {

class WriteFailureNotice {
 public:
  // `whatIsLost` names what goes unsaved: "游戏进度".
  explicit WriteFailureNotice(std::string_view whatIsLost) : whatIsLost_(whatIsLost) {}

  void Note(const Result<>& write);
  // A failure that came before the interface was up, for the controller's start to tell; told once.
  std::string TakeUntold() { return std::exchange(untold_, {}); }

 private:
  std::string_view whatIsLost_;
  bool isFailing_ = false;
  std::string untold_;
};

}  // namespace velmarin
