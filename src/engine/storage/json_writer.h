// Turns values into JSON: records and maps as objects, enumerations as numbers, a cell as [x, y, z] and a
// date as "2026-03-02T09:00:00".
#pragma once

#include <ranges>
#include <string>
#include <type_traits>

#include <fmt/core.h>

#include "engine/math/math.h"
#include "engine/storage/json.h"
#include "engine/time/date_time.h"

namespace velmarin {

// The shortest number that reads back as the same float: 0.3, not 0.30000001192.
Json FloatToJson(float value);

template <class Key>
std::string JsonKey(const Key& key) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return key;
  } else if constexpr (std::is_same_v<Key, Vec3Int>) {
    return fmt::format("{},{},{}", key.x, key.y, key.z);
  } else {
    return std::to_string(static_cast<int>(key));
  }
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_same_v<T, Json> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (Record<T>) {
    Json object = Json::object();
    T::Fields(value, [&object](const char* name, const auto& field) { object[name] = ToJson(field); });
    return object;
  } else if constexpr (PairRange<T>) {
    // The keys are known to differ, so they are appended without a search.
    Json::object_t members;
    members.reserve(value.size());
    for (const auto& [key, item] : value) members.emplace_back(JsonKey(key), ToJson(item));
    return members;
  } else if constexpr (std::ranges::range<T>) {
    Json array = Json::array();
    for (const auto& item : value) array.push_back(ToJson(item));
    return array;
  } else if constexpr (std::is_same_v<T, Vec3Int>) {
    return Json::array({value.x, value.y, value.z});
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return FormatDateTime(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatToJson(value);
  } else {
    return value;
  }
}

}  // namespace velmarin
