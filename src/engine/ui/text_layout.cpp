/*
 * Turns a string into placed letters in two steps: Read strips the colour tags and looks up the
 * glyphs, then SetIn finds a size that fits and gives each letter its pen position. Measuring and
 * placing share ForEachLine, so they agree on where lines end. It works in units of the text's
 * size, so a room's width is divided by the size before breaking and the results are multiplied by
 * it afterwards. Read must come first; SetIn works on a copy of its letters and can be repeated
 * for another room.
 */
#include "engine/ui/text_layout.h"

#include <charconv>
#include <span>

#include "engine/base/utf8.h"

namespace velmarin {
namespace {

using Letter = TextLayout::Letter;
using Letters = std::span<const Letter>;

// As fractions of the text's size.
constexpr float kLineHeight = 1.2f;
constexpr float kLineStep = 1.45f;
constexpr float kMiddleAboveBaseline = 0.38f;
constexpr float kRoundingSlack = 0.001f;

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestSize = 4;
constexpr float kSmallestPlainScale = 0.7f;
constexpr std::size_t kLongestPlainText = 4000;
constexpr char32_t kStandIn = U'?';

constexpr std::u32string_view kNeverStartLine = U"，。、；：？！）》」』】〉”’…—～·％,.;:?!)]}% ";
constexpr std::u32string_view kNeverEndLine = U"（《「『【〈“‘([{";

std::optional<Color> ParseColor(std::string_view value) {
  static constexpr std::pair<std::string_view, Color> kNamed[] = {{"red", Color::Hex(0xE5483C)},
                                                                  {"green", Color::Hex(0x3FA535)},
                                                                  {"blue", Color::Hex(0x2F8FE0)},
                                                                  {"yellow", Color::Hex(0xFFC933)},
                                                                  {"orange", Color::Hex(0xF58A1F)},
                                                                  {"white", kWhite},
                                                                  {"black", kBlack}};
  for (const auto& [name, color] : kNamed) {
    if (value == name) return color;
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = value.data() + value.size();
  // Eight hex digits at most fit the 32 bits, so only a character that is no hex digit stops the
  // parse before the end.
  if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // With nine characters the last two digits are the opacity: #FF000080 gives the colour 0xFF0000
  // and 0x80 / 255, about 0.5.
  return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 0xFF) / 255.0f);
}

// Takes a tag off the start of `text`, if there is one.
bool TakeTag(std::string_view& text, std::vector<Color>& openColors) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  if (text.starts_with(kClose)) {
    if (!openColors.empty()) openColors.pop_back();
    text.remove_prefix(kClose.size());
    return true;
  }
  if (!text.starts_with(kOpen)) return false;
  const std::size_t end = text.find('>');
  if (end == std::string_view::npos) return false;
  const std::optional<Color> color = ParseColor(text.substr(kOpen.size(), end - kOpen.size()));
  // A tag with an unknown colour is not taken, so it shows up as ordinary letters.
  if (!color) return false;
  openColors.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

Letter MakeLetter(char32_t character) {
  if (character == U'\n') return {character};
  if (character < U' ') character = U' ';
  if (Font::Shared().Find(character).index == 0) character = kStandIn;
  return {character, Font::Shared().Find(character)};
}

// Characters above the space and below 0x2000 hold together as words, while two Chinese characters
// may be parted. A space never starts a line, so the break in "a b" comes after it.
bool CanBreakBetween(char32_t before, char32_t after) {
  const auto isInWord = [](char32_t character) { return character > U' ' && character < 0x2000; };
  return !(isInWord(before) && isInWord(after)) && kNeverStartLine.find(after) == kNeverStartLine.npos &&
         kNeverEndLine.find(before) == kNeverEndLine.npos;
}

// Counts the letters of the first line, including its line break. With advances of 1 and a width
// of 2, "ab cd" gives 3: the space may hang over the edge, and the "c" that overflows sends the
// line back to the last break. A word too long for the line is cut where it overflows. The first
// letter is always kept, so the caller always moves on.
std::size_t FirstLineLength(Letters letters, float width) {
  std::size_t lastBreak = 0;
  float used = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].character == U'\n') return i + 1;
    if (i > 0 && CanBreakBetween(letters[i - 1].character, letters[i].character)) lastBreak = i;
    used += letters[i].glyph.advance;
    if (i > 0 && used > width + kRoundingSlack && letters[i].character != U' ') {
      return lastBreak > 0 ? lastBreak : i;
    }
  }
  return letters.size();
}

// Calls `visit` with each line's first index, length and width. A text has at least one line.
void ForEachLine(Letters letters, const TextStyle& style, float width, auto visit) {
  const float limit = style.wraps ? width : std::numeric_limits<float>::infinity();
  for (std::size_t begin = 0;;) {
    const Letters line = letters.subspan(begin, FirstLineLength(letters.subspan(begin), limit));
    float lineWidth = 0;
    float pen = 0;
    for (const Letter& letter : line) {
      pen += letter.glyph.advance;
      // Spaces at the end do not widen the line, which would push centred or right-aligned text
      // aside.
      if (letter.character > U' ') lineWidth = pen;
    }
    visit(begin, line.size(), lineWidth);
    begin += line.size();
    // A line break at the very end goes round once more for an empty line: "a\n" has two.
    if (begin == letters.size() && (line.empty() || line.back().character != U'\n')) return;
  }
}

Vec2 BlockSize(Letters letters, const TextStyle& style, float size, float width) {
  // The last line needs its height but no step after it, so n lines come to 1.2 + 1.45 * (n - 1)
  // sizes: two lines at size 20 are 53 high.
  Vec2 block(0, kLineHeight - kLineStep);
  ForEachLine(letters, style, width / size, [&](std::size_t, std::size_t, float lineWidth) {
    block = {std::max(block.x, lineWidth), block.y + kLineStep};
  });
  return block * size;
}

}  // namespace

void TextLayout::Read(std::string_view text, bool isPlain) {
  isPlain_ = isPlain;
  read_.clear();
  std::vector<Color> openColors;
  while (!text.empty() && !(isPlain && read_.size() == kLongestPlainText)) {
    if (!isPlain && TakeTag(text, openColors)) continue;
    read_.push_back(MakeLetter(TakeCharacter(text)));
    if (!openColors.empty()) read_.back().color = openColors.back();
  }
}

std::string TextLayout::Characters() const {
  std::string text;
  for (const Letter& letter : read_) AppendCharacter(text, letter.character);
  return text;
}

Vec2 TextLayout::Measure(const TextStyle& style, float width) const {
  return BlockSize(read_, style, style.size, width);
}

void TextLayout::SetIn(Vec2 room, const TextStyle& style) {
  set_ = read_;
  size_ = style.size;
  const auto fits = [&] {
    const Vec2 excess = BlockSize(set_, style, size_, room.x) - room;
    return std::max(excess.x, excess.y) <= 2 * kRoundingSlack * size_;
  };
  // The size is tested before each step, so it may end just under the limit: plain text of size 20
  // has the limit 14 and can reach 13.85 after nine steps.
  const float smallest = isPlain_ ? style.size * kSmallestPlainScale : kSmallestSize;
  while (size_ > smallest && !fits()) size_ *= kShrinkStep;
  while (isPlain_ && set_.size() > 1 && !fits()) {
    set_.pop_back();
    // The ellipsis replaces a letter instead of being added: "abcd" becomes "ab…", then "a…". One
    // letter stays, even if it does not fit.
    set_.back() = MakeLetter(U'…');
  }

  const float height = BlockSize(set_, style, size_, room.x).y;
  // The middle of the first line. An alignment of 1 puts the block at the top: one line of size 20
  // in a room 100 high gives 24 + 76 - 12 = 88.
  float middle = height + (room.y - height) * style.alignment.y - size_ * kLineHeight / 2;
  ForEachLine(set_, style, room.x / size_, [&](std::size_t begin, std::size_t length, float lineWidth) {
    // Serves as the running pen too, so after the last line it is left behind the last letter,
    // spaces included.
    end_ = {(room.x - lineWidth * size_) * style.alignment.x, middle};
    for (Letter& letter : std::span(set_).subspan(begin, length)) {
      letter.pen = {end_.x, middle - size_ * kMiddleAboveBaseline};
      end_.x += letter.glyph.advance * size_;
    }
    middle -= size_ * kLineStep;
  });
}

}  // namespace velmarin
