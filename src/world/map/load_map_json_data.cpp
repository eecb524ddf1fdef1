/*
 * Fetches the map's text into WorldGrid, then tells the listeners.
 */
#include "world/map/load_map_json_data.h"

#include "core/game_tools.h"
#include "engine/assets/packaged_files.h"
#include "world/map/world_grid.h"

namespace velmarin {

Routine LoadMapJsonData::LoadData() {
  // The wait gives others a frame to subscribe to `onComplete`.
  co_await NextFrame();
  WorldGrid::mapJsonData =
      PackagedFiles::Fetch(fmt::format("{0}{1}.json", GameTools::StreamFilePath(), WorldGrid::fileName));
  onComplete.Raise();
}

}  // namespace velmarin
