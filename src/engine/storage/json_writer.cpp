#include "engine/storage/json_writer.h"

#include <cmath>

namespace velmarin {

Json FloatToJson(float value) {
  // JSON has no form for the others, and a null would cost the whole record at the next load.
  return std::isfinite(value) ? Json::parse(fmt::format("{}", value)) : Json(0);
}

}  // namespace velmarin
