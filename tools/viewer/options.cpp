/*
 * Turns the words of the command line into ViewerOptions. Parse walks them once, passes each
 * option's value through Numbers to Apply, and takes the other words as the output and the keys.
 * Bad input shows as an empty list or false, on which Parse returns nothing.
 */
#include "options.h"

#include <algorithm>
#include <sstream>

namespace velmarin {
namespace {

// Separated by commas or by "x". Empty when the text holds anything else.
std::vector<float> Numbers(std::string text) {
  std::ranges::replace_if(
      text, [](char letter) { return letter == ',' || letter == 'x'; }, ' ');
  std::istringstream stream(text);
  std::vector<float> numbers;
  for (float number = 0; stream >> number;) numbers.push_back(number);
  // "320x240" gives 320 and 240. On "30,up" the read stops at the "u", short of the end, so the 30
  // is thrown away too and Apply refuses the empty list.
  return stream.eof() ? numbers : std::vector<float>{};
}

bool Apply(ViewerOptions& options, std::string_view name, const std::vector<float>& values) {
  if (values.empty()) return false;
  if (name == "--cell") {
    // A single number serves as both width and height, and neither side falls below 1.
    options.cell = glm::max(Vec2Int(values.front(), values.back()), 1);
  } else if (name == "--columns") {
    options.columns = static_cast<int>(values[0]);
  } else if (name == "--yaw") {
    options.yaws = values;
  } else if (name == "--pitch") {
    options.pitch = values[0];
  } else if (name == "--time") {
    options.times = values;
  } else if (name == "--distance") {
    options.distance = values[0];
  } else if (name == "--target" && values.size() == 3) {
    options.target = {values[0], values[1], values[2]};
  } else if (name == "--fov") {
    options.fieldOfView = values[0];
  } else if (name == "--quality") {
    options.quality = static_cast<int>(values[0]);
  } else if (name == "--ground") {
    options.hasGround = values[0] != 0;
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::optional<ViewerOptions> ViewerOptions::Parse(std::span<const std::string> words) {
  ViewerOptions options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.starts_with("--")) {
      // The next word is the value whatever it looks like, so "--pitch -10" works. An option that
      // ends the line has none and is refused.
      if (++i == words.size() || !Apply(options, word, Numbers(words[i]))) return std::nullopt;
    } else if (options.output.empty()) {
      options.output = word;
    } else {
      options.keys.push_back(word);
    }
  }
  if (options.keys.empty()) return std::nullopt;
  return options;
}

}  // namespace velmarin
