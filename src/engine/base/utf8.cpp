/*
 * Decodes UTF-8 one character at a time and encodes it again, so that the result is well formed.
 * TakeCharacter shortens the view it is given and answers malformed input with kInvalidCharacter,
 * which AppendCharacter then writes like any other. ValidUtf8 and VisibleUtf8 repeat the pair
 * until the view is empty.
 */
#include "engine/base/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace velmarin {
namespace {

// By the number of bytes that follow the first.
constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
constexpr std::array<char32_t, 4> kLeadBits{0, 0xC0, 0xE0, 0xF0};
constexpr char32_t kLargest = 0x10FFFF;

bool IsSurrogate(char32_t character) { return character >= 0xD800 && character <= 0xDFFF; }

struct Span {
  char32_t first;
  char32_t last;
};

// The controls, the format characters of Unicode 15.1 and the two separators, in order.
constexpr std::array kInvisible{
    Span{0x0000, 0x001F},   Span{0x007F, 0x009F},   Span{0x00AD, 0x00AD},   Span{0x0600, 0x0605},
    Span{0x061C, 0x061C},   Span{0x06DD, 0x06DD},   Span{0x070F, 0x070F},   Span{0x0890, 0x0891},
    Span{0x08E2, 0x08E2},   Span{0x180E, 0x180E},   Span{0x200B, 0x200F},   Span{0x2028, 0x202E},
    Span{0x2060, 0x2064},   Span{0x2066, 0x206F},   Span{0xFEFF, 0xFEFF},   Span{0xFFF9, 0xFFFB},
    Span{0x110BD, 0x110BD}, Span{0x110CD, 0x110CD}, Span{0x13430, 0x1343F}, Span{0x1BCA0, 0x1BCA3},
    Span{0x1D173, 0x1D17A}, Span{0xE0001, 0xE0001}, Span{0xE0020, 0xE007F},
};

// Finds the first span that does not end before the character, which needs the spans sorted and
// apart. 0x41 lands on 0x7F to 0x9F, which starts later, so it is visible; tabs and line breaks
// are not.
bool IsInvisible(char32_t character) {
  const auto* span = std::ranges::lower_bound(kInvisible, character, {}, &Span::last);
  return span != kInvisible.end() && span->first <= character;
}

}  // namespace

// `text` must not be empty. At least one byte is taken, so a caller's loop ends.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kInvalidCharacter;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in `text` and is read as the next lead: E2 41 gives an invalid
    // character, then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kInvalidCharacter;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Refuses characters spelt with more bytes than they need: C0 80 decodes to 0, below the 0x80
  // that two bytes require.
  const bool isValid = character >= kSmallest[length - 1] && character <= kLargest && !IsSurrogate(character);
  return isValid ? character : kInvalidCharacter;
}

void AppendCharacter(std::string& text, char32_t character) {
  int following = 3;
  while (character < kSmallest[following]) --following;
  text += static_cast<char>(kLeadBits[following] | character >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  while (!text.empty()) AppendCharacter(valid, TakeCharacter(text));
  return valid;
}

std::string VisibleUtf8(std::string_view text) {
  std::string visible;
  visible.reserve(text.size());
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (!IsInvisible(character)) AppendCharacter(visible, character);
  }
  return visible;
}

}  // namespace velmarin
