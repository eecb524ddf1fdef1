#include "engine/base/utf8.h"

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

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kInvalidCharacter;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kInvalidCharacter;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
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

}  // namespace velmarin
