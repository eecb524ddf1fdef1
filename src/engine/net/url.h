// Texts inside web addresses.
#pragma once

#include <string>
#include <string_view>

namespace velmarin {

// Writes every byte but letters, digits and "-._~" as %XX.
std::string EscapeUrl(std::string_view text);
// The inverse. It leaves a malformed escape as it stands, and its result need not be valid UTF-8.
std::string UnescapeUrl(std::string_view text);

}  // namespace velmarin
