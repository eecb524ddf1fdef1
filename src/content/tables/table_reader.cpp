/*
 * Turns a table's colour string into a Color; on failure the value keeps what it had.
 */
#include "content/tables/table_reader.h"

#include <charconv>

namespace velmarin {

Result<> FromJson(const Json& json, Color& value) {
  const std::string text = json.is_string() ? json.get<std::string>() : "";
  const char* end = text.data() + text.size();
  std::uint32_t rgb = 0;
  // The length is checked first, which keeps the indexing in range. "#12G456" fails because
  // parsing stops at the G, short of the end.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], end, rgb, 16).ptr != end) {
    return Failure{"is not a colour written as #RRGGBB"};
  }
  value = Color::Hex(rgb);
  return {};
}

}  // namespace velmarin
