/*
 * Converts single JSON values and builds the messages for those that do not fit. JsonReader::Read
 * prefers a FromJson overload where one exists for the type, and passes its short complaint to
 * Mistake, which adds the path and the offending value. The templates in the header walk records,
 * lists and maps, extending the path as they go down.
 */
#include "engine/storage/json_reader.h"

#include <cmath>

namespace velmarin {
namespace {

constexpr std::size_t kLongestQuote = 60;

template <class Vector>
Result<> ReadThree(const Json& json, Vector& value, const char* complaint) {
  // The chain stops at the first component that does not fit, so earlier ones may already be
  // assigned. The component's own complaint is dropped for the one about all three.
  const bool isRead = json.is_array() && json.size() == 3 && FromJson(json[0], value.x) &&
                      FromJson(json[1], value.y) && FromJson(json[2], value.z);
  if (!isRead) return Failure{complaint};
  return {};
}

}  // namespace

Result<> FromJson(const Json& json, bool& value) {
  if (!json.is_boolean()) return Failure{"is not true or false"};
  value = json.get<bool>();
  return {};
}

Result<> FromJson(const Json& json, int& value) {
  if (!json.is_number()) return Failure{"is not a whole number"};
  const double number = json.get<double>();
  // A double holds every 32-bit integer exactly, so a number that ToCount changes was not one.
  if (ToCount(number) != number) return Failure{"is not a whole number that fits 32 bits"};
  value = ToCount(number);
  return {};
}

Result<> FromJson(const Json& json, float& value) {
  // A number beyond the range of a float, such as 1e39, turns infinite in the conversion and is
  // refused here.
  if (!json.is_number() || !std::isfinite(json.get<float>())) return Failure{"is not a number"};
  value = json.get<float>();
  return {};
}

Result<> FromJson(const Json& json, std::string& value) {
  if (!json.is_string()) return Failure{"is not a text"};
  value = json.get<std::string>();
  return {};
}

Result<> FromJson(const Json& json, Vec2& value) {
  const bool isRead =
      json.is_array() && json.size() == 2 && FromJson(json[0], value.x) && FromJson(json[1], value.y);
  if (!isRead) return Failure{"is not two numbers"};
  return {};
}

Result<> FromJson(const Json& json, Vec3Int& value) {
  return ReadThree(json, value, "is not three whole numbers");
}

Result<> FromJson(const Json& json, Vec3& value) { return ReadThree(json, value, "is not three numbers"); }

Result<> FromJson(const Json& json, DateTime& value) {
  const auto time = json.is_string() ? ParseDateTime(json.get<std::string>()) : std::nullopt;
  if (!time) return Failure{"is not a date and time"};
  value = *time;
  return {};
}

Failure JsonReader::Mistake(std::string_view path, const Json& json, std::string_view complaint) {
  std::string quote = JsonText(json);
  // Only arrays and objects are shortened; a long text is quoted whole.
  if (json.is_structured() && quote.size() > kLongestQuote) quote = json.is_array() ? "[...]" : "{...}";
  return {fmt::format("{}{}{} {}", path, path.empty() ? "" : ": ", quote, complaint)};
}

std::string JsonReader::Member(std::string_view path, std::string_view name) {
  return fmt::format("{}{}{}", path, path.empty() ? "" : ".", name);
}

// Undoes JsonKey by parsing the key as the inside of an array: "7" becomes [7] and is unwrapped,
// while "1,0,-2" stays a list of three. A bare name such as red fails to parse and is returned as
// text, which is what ReadEnum needs when it reads by name.
Json JsonReader::KeyAsValue(const std::string& key) {
  const Result<Json> parts = ParseJson("[" + key + "]");
  if (!parts || !parts->is_array()) return key;
  return parts->size() == 1 ? (*parts)[0] : *parts;
}

}  // namespace velmarin
