// The templates under "MyHexTiles/": the sea, each island's tile, and the overlays of an island tile.
#pragma once

namespace velmarin {

void RegisterMapTiles();

}  // namespace velmarin
