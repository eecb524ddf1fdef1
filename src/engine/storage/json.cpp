#include "engine/storage/json.h"

#include <fmt/core.h>

namespace velmarin {
namespace {

// Whether `text` opens more than kDeepestJson arrays and objects inside one another anywhere. A text that is
// not JSON may be counted wrongly after its first mistake, but the parser stops there.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool isInString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (isInString) {
      if (c == '\\') ++i;
      isInString = c != '"';
    } else if (c == '"') {
      isInString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestJson) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

Result<Json> ParseJson(std::string_view text) {
  // The library would read it, but copying, writing or comparing the value goes as deep as it does, on the
  // stack.
  if (NestsTooDeep(text))
    return Failure{fmt::format("it nests arrays and objects more than {} deep", kDeepestJson)};
  // The library says where a mistake is only through its exception.
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    return Failure{error.what()};
  }
}

std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace velmarin
