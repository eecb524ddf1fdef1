// Whatever a save file holds, reading it does no harm, and what was read can be saved and read again
// unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/game_data_manager.h"
#include "engine/storage/file_cipher.h"
#include "engine/storage/json_reader.h"
#include "engine/storage/json_writer.h"

namespace velmarin {
namespace {

// Between them these have every shape of value that the save holds.
struct Shapes {
  PerIsland<OfflineResData> offline;
  PerIsland<MapTileData> tiles;
  std::map<int, GameResources> days;
  BuildingData buildings;
  RecruitData barracks;
  CaveData cave;

  static void Fields(auto& self, auto&& field) {
    field("offline", self.offline);
    field("tiles", self.tiles);
    field("days", self.days);
    field("buildings", self.buildings);
    field("barracks", self.barracks);
    field("cave", self.cave);
  }
};

bool Read(std::string_view text, Shapes& shapes) {
  const Result<Json> json = ParseJson(text);
  return json && JsonReader(JsonReader::kForgiving).Read(*json, shapes, "");
}

}  // namespace
}  // namespace velmarin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
  using namespace velmarin;
  const std::string_view input(reinterpret_cast<const char*>(bytes), count);
  // No guess gets past the cipher, so the input also stands for what the cipher lets through.
  static const FileCipher kCipher("password");
  if (kCipher.Open(input)) std::abort();

  Shapes first;
  if (!Read(input, first)) return 0;
  const std::string saved = JsonText(ToJson(first));
  Shapes second;
  if (!Read(saved, second) || JsonText(ToJson(second)) != saved) std::abort();
  return 0;
}
