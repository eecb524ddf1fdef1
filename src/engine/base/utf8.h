// Between UTF-8 and characters.
#pragma once

#include <string>
#include <string_view>

namespace velmarin {

inline constexpr char32_t kInvalidCharacter = U'\uFFFD';

// Takes the first character off `text`, which is not empty. A byte that starts none gives kInvalidCharacter.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);
// The text with kInvalidCharacter in place of whatever is not UTF-8.
std::string ValidUtf8(std::string_view text);
// ValidUtf8 without control characters and the invisible ones that only steer how text is set (marks of
// direction, joiners and zero-width spaces, the byte order mark, the soft hyphen, the line and paragraph
// separators): text from outside, fit to be shown as a name.
std::string VisibleUtf8(std::string_view text);

}  // namespace velmarin
