// The colours in which a map-making tool marks what it shows.
#pragma once

#include "engine/math/color.h"

namespace velmarin {

struct DebugsColor {
  static constexpr Color grid_help = kWhite;
  static constexpr Color empty_cell{0.5f, 0.5f, 0.5f, 0.5f};
  static constexpr Color start_modifier{1, 1, 0};
  static constexpr Color erase_editor{1, 0, 0};
  static constexpr Color destination_editor{0, 0, 1};
  static constexpr Color eyedropper_editor{1, 1, 0};
  static constexpr Color character{1, 0, 1};
};

}  // namespace velmarin
