/*
 * Cuts, normalizes and checks UTF-8 text. The last two work on whole characters: TakeCharacter
 * removes one from the front of the view on each pass, which is also what ends their loops.
 */
#include "core/game_tools.h"
#include "engine/base/utf8.h"

namespace velmarin {
namespace {

constexpr std::u32string_view kSpecialCharacters =
    U" []^-_*×―–—()（）$%~!！@#…&￥¥+=<>《》?？:：•`·、。，；,.;\"‘’“”";

constexpr bool IsBetween(char32_t character, char32_t first, char32_t last) {
  return character >= first && character <= last;
}

constexpr bool IsNameCharacter(char32_t character) {
  // Accepts ASCII letters and digits, the underscore and the Chinese characters from 一 to 龥; a
  // space or an accented letter is refused.
  return IsBetween(character, 'a', 'z') || IsBetween(character, 'A', 'Z') || IsBetween(character, '0', '9') ||
         character == '_' || IsBetween(character, U'一', U'龥');
}

}  // namespace

std::string GameTools::MidStrEx(std::string_view source, std::string_view startstr, std::string_view endstr) {
  const std::size_t start = source.find(startstr);
  if (start == std::string_view::npos) return {};
  // The end marker is looked for only after the start marker: "a[b]c" between "[" and "]" gives
  // "b". If either is absent, the result is empty.
  source.remove_prefix(start + startstr.size());
  const std::size_t end = source.find(endstr);
  return end == std::string_view::npos ? "" : std::string(source.substr(0, end));
}

std::string GameTools::RemoveSpecialCharacter(std::string_view hexData) {
  std::string cleaned;
  while (!hexData.empty()) {
    char32_t character = TakeCharacter(hexData);
    // Special characters become spaces and are not dropped, and lower case becomes upper: "ab-c"
    // gives "AB C".
    if (kSpecialCharacters.find(character) != std::u32string_view::npos) character = ' ';
    if (IsBetween(character, 'a', 'z')) character -= 'a' - 'A';
    AppendCharacter(cleaned, character);
  }
  return cleaned;
}

bool GameTools::IsPlayerNameLegal(std::string_view playerNameInput) {
  if (playerNameInput.empty()) return false;
  while (!playerNameInput.empty()) {
    if (!IsNameCharacter(TakeCharacter(playerNameInput))) return false;
  }
  return true;
}

}  // namespace velmarin
