// Fills values from JSON, and says exactly where a document has the wrong shape.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/base/enum_names.h"
#include "engine/math/math.h"
#include "engine/storage/json.h"
#include "engine/time/date_time.h"

namespace velmarin {

// Reads the forms that ToJson writes. A further type joins by having `Result<> FromJson(const Json&, T&)`
// declared beside it, whose failure completes a sentence about the value: "is not a colour".
Result<> FromJson(const Json& json, bool& value);
Result<> FromJson(const Json& json, int& value);
Result<> FromJson(const Json& json, float& value);
Result<> FromJson(const Json& json, std::string& value);
Result<> FromJson(const Json& json, Vec2& value);
Result<> FromJson(const Json& json, Vec3Int& value);
Result<> FromJson(const Json& json, Vec3& value);
Result<> FromJson(const Json& json, DateTime& value);

class JsonReader {
 public:
  struct Rules {
    bool enumsByName = false;
    // Otherwise a missing field keeps its value. A std::optional may always be left out.
    bool refusesMissingFields = false;
    bool refusesUnknownFields = false;
  };
  // For a file that an older or a newer version of the game may have written.
  static constexpr Rules kForgiving{false, false, false};
  // For a file written by hand.
  static constexpr Rules kStrict{true, true, true};

  explicit JsonReader(Rules rules) : rules_(rules) {}

  // A failure reads like `tasks[2].id: "ten" is not a whole number`, with `path` at its start, and may leave
  // `value` partly filled. Lists and maps are replaced.
  template <class T>
  Result<> Read(const Json& json, T& value, std::string_view path) const {
    if constexpr (requires { FromJson(json, value); }) {
      const Result<> read = FromJson(json, value);
      return read ? read : Mistake(path, json, read.Error().reason);
    } else if constexpr (std::is_enum_v<T>) {
      return ReadEnum(json, value, path);
    } else if constexpr (Record<T>) {
      return ReadRecord(json, value, path);
    } else if constexpr (PairRange<T>) {
      return ReadMap(json, value, path);
    } else if constexpr (kIsOptional<T>) {
      return Read(json, value.emplace(), path);
    } else {
      return ReadList(json, value, path);
    }
  }

 private:
  template <class T>
  static constexpr bool kIsOptional = requires(T value) { value.has_value(); };

  static Failure Mistake(std::string_view path, const Json& json, std::string_view complaint);
  static std::string Member(std::string_view path, std::string_view name);
  // "7" as 7, "1,0,-2" as [1, 0, -2], and any other key as its text.
  static Json KeyAsValue(const std::string& key);

  template <class E>
  Result<> ReadEnum(const Json& json, E& value, std::string_view path) const {
    if constexpr (NamedEnum<E>) {
      if (rules_.enumsByName) {
        const auto member = json.is_string() ? FromName<E>(json.get<std::string>()) : std::nullopt;
        if (!member) return Mistake(path, json, "is not one of the names that can stand here");
        value = *member;
        return {};
      }
    }
    int number = 0;
    Result<> read = Read(json, number, path);
    value = static_cast<E>(number);
    return read;
  }

  template <class T>
  Result<> ReadRecord(const Json& json, T& record, std::string_view path) const {
    if (!json.is_object()) return Mistake(path, json, "is not an object");
    if (rules_.refusesUnknownFields) {
      for (const auto& member : json.items()) {
        bool isKnown = false;
        T::Fields(record, [&](const char* name, auto&) { isKnown |= member.key() == name; });
        if (!isKnown) return Mistake(path, member.key(), "is not a field");
      }
    }
    Result<> read;
    T::Fields(record, [&]<class Field>(const char* name, Field& field) {
      if (!read) return;
      if (const auto member = json.find(name); member != json.end()) {
        read = Read(*member, field, Member(path, name));
      } else if (rules_.refusesMissingFields && !kIsOptional<Field>) {
        read = Mistake(path, name, "is missing");
      }
    });
    return read;
  }

  template <class T>
  Result<> ReadMap(const Json& json, T& map, std::string_view path) const {
    using Key = std::remove_const_t<typename T::value_type::first_type>;
    if (!json.is_object()) return Mistake(path, json, "is not an object");
    map.clear();
    for (const auto& member : json.items()) {
      std::pair<Key, typename T::value_type::second_type> entry;
      Result<> read = Read(std::is_same_v<Key, std::string> ? Json(member.key()) : KeyAsValue(member.key()),
                           entry.first, path);
      if (read) read = Read(member.value(), entry.second, Member(path, member.key()));
      if (!read) return read;
      map.insert(map.end(), std::move(entry));
    }
    return {};
  }

  template <class T>
  Result<> ReadList(const Json& json, std::vector<T>& list, std::string_view path) const {
    if (!json.is_array()) return Mistake(path, json, "is not a list");
    list.assign(json.size(), T{});
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (Result<> read = Read(json[i], list[i], fmt::format("{}[{}]", path, i)); !read) return read;
    }
    return {};
  }

  Rules rules_;
};

}  // namespace velmarin
