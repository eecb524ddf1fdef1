#include "engine/storage/json.h"

namespace velmarin {

Result<Json> ParseJson(std::string_view text) {
  // The library says where a mistake is only through its exception.
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    return Failure{error.what()};
  }
}

std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace velmarin
