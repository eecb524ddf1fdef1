// The stages of farming.
#pragma once

namespace velmarin {

// Where the whole farm stands. The numbers are saved, and never change.
enum class CropCycle { Clear = 0, Seed = 1, Grow = 2, Mature = 3, Cut = 4 };

// What one plot shows.
enum class CropItemType { Seed = 0, Green = 1, Yellow = 2, Cut = 3 };

}  // namespace velmarin
