// The map indices of the islands.
#pragma once

#include "engine/math/math.h"

namespace velmarin::island {

// The middle index is 0 for each island. Hands::Travel looks up the map tile by the whole index
// and compares it with Here() on arrival.
inline constexpr Vec3Int kHome{0, 0, 0};
inline constexpr Vec3Int kForest{2, 0, -2};
inline constexpr Vec3Int kWheat{0, 0, 2};
inline constexpr Vec3Int kBlossom{-3, 0, 2};
inline constexpr Vec3Int kQuarry{0, 0, -3};
inline constexpr Vec3Int kOutpost{-2, 0, -1};
inline constexpr Vec3Int kMine{2, 0, -6};
inline constexpr Vec3Int kPalm{-4, 0, 5};
inline constexpr Vec3Int kCamp{2, 0, 3};
inline constexpr Vec3Int kCastle{-4, 0, -2};
inline constexpr Vec3Int kTower{5, 0, -3};
inline constexpr Vec3Int kMeteor{5, 0, 0};

}  // namespace velmarin::island
