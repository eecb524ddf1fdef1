// What a tile of the world map is.
#pragma once

namespace velmarin {

enum class TileType { Water = 0, Island = 1 };

}  // namespace velmarin
