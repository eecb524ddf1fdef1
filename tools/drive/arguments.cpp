/*
 * Cuts words off the front of a text and converts them, throwing a message fit to show the user.
 * The readers share rest_ and each moves it on, so they must be called in the order of the words.
 * Only a view is kept: the text must outlive the object and the words taken from it.
 */
#include "drive/arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "support/harness.h"

namespace velmarin {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr int kLargestSide = 8192;

template <class T>
T Parse(std::string_view word, std::string_view kind) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "12x" fails. The cast to float also turns down "inf", "nan"
  // and numbers such as 1e39 that only a double can hold.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(static_cast<float>(value))) {
    throw HarnessError(fmt::format("expected {}, not \"{}\"", kind, word));
  }
  return value;
}

}  // namespace

std::string_view Arguments::Word() {
  if (IsEmpty()) throw HarnessError("an argument is missing");
  rest_.remove_prefix(rest_.find_first_not_of(kBlanks));
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
  rest_.remove_prefix(word.size());
  return word;
}

double Arguments::Number() { return Parse<double>(Word(), "a number"); }

int Arguments::Integer() { return Parse<int>(Word(), "a whole number"); }

std::int64_t Arguments::Seed() { return Parse<std::int64_t>(Word(), "a whole number"); }

double Arguments::Seconds() {
  const double seconds = Number();
  if (seconds < 0) throw HarnessError("time cannot run backwards");
  return seconds;
}

Vec2Int Arguments::Size() {
  const std::string_view word = Word();
  const std::size_t cross = word.find('x');
  if (cross == std::string_view::npos) throw HarnessError("expected a size such as 540x960");
  const Vec2Int size(Parse<int>(word.substr(0, cross), "a width"),
                     Parse<int>(word.substr(cross + 1), "a height"));
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
    throw HarnessError(fmt::format("each side must be from 1 to {}", kLargestSide));
  }
  return size;
}

Vec2 Arguments::ScreenPoint() {
  // Read in a statement of its own, as x comes first. On a screen 960 high, "10 20" becomes (10,
  // 940).
  const double x = Number();
  return FlipScreenPoint({x, Number()});
}

std::string Arguments::Text() {
  // Word leaves the blank after it in place. Just that one goes, so further spaces belong to the
  // text.
  if (!rest_.empty()) rest_.remove_prefix(1);
  return std::string(std::exchange(rest_, {}));
}

bool Arguments::IsEmpty() const { return rest_.find_first_not_of(kBlanks) == std::string_view::npos; }

void Arguments::ExpectEnd() const {
  if (!IsEmpty()) throw HarnessError(fmt::format("too many arguments:{}", rest_));
}

Vec2 FlipScreenPoint(Vec2 point) { return {point.x, App::ScreenSize().y - point.y}; }

}  // namespace velmarin
