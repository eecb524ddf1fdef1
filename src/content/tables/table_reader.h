// Reads the hand-written tables under assets/ into records that name their fields (engine/storage/json.h).
//
//   RegisterTable<TaskConfig>("TaskConfig", "tables/tasks.json");
//
// Every field must be there, unless it is a std::optional, and no other may. Enumerations go by name, a
// colour is "#RRGGBB", a vector is [x, y, z], and icons and sounds go by asset key.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/packaged_files.h"
#include "engine/audio/sound_clip.h"
#include "engine/base/log.h"
#include "engine/math/color.h"
#include "engine/render/bitmap.h"
#include "engine/storage/json_reader.h"

namespace velmarin {

Result<> FromJson(const Json& json, Color& value);

template <class T>
  requires std::same_as<T, Sprite> || std::same_as<T, SoundClip>
Result<> FromJson(const Json& json, T& value) {
  const bool isKey = json.is_string() && Assets::Has(json.get<std::string>());
  const auto asset = isKey ? Assets::Load<T>(json.get<std::string>()) : Asset<T>();
  if (!asset) return Failure{"is not the key of an asset of this kind"};
  value = *asset;
  return {};
}

// A failure names the file, the entry and the value.
template <class T>
Result<T> ParseTable(std::string_view file, std::string_view text,
                     JsonReader::Rules rules = JsonReader::kStrict) {
  T table;
  const Result<Json> json = ParseJson(text);
  const Result<> read = json ? JsonReader(rules).Read(*json, table, "") : json.Error();
  if (!read) return Failure{fmt::format("{}: {}", file, read.Error().reason)};
  return table;
}

// The tables ship with the game, which cannot run without them: a mistake in one ends it, with the report.
template <class T>
T ReadTable(std::string_view file, JsonReader::Rules rules = JsonReader::kStrict) {
  const auto text = PackagedFiles::Read(file);
  Result<T> table = text ? ParseTable<T>(file, *text, rules) : Failure{fmt::format("{}: is missing", file)};
  if (!table) Log::Fatal(table.Error().reason);
  return std::move(*table);
}

// The file is read at the first load of the key.
template <class T>
void RegisterTable(std::string key, std::string file) {
  Assets::Register<T>(std::move(key), [file = std::move(file)] { return ReadTable<T>(file); });
}

}  // namespace velmarin
