// A picture in memory.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/lazy.h"
#include "engine/math/math.h"

namespace velmarin {

// sRGB with straight alpha, row by row from the top.
struct Bitmap {
  using Pixel = std::array<std::uint8_t, 4>;

  Bitmap() = default;
  explicit Bitmap(Vec2Int size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  [[nodiscard]] bool WritePng(const std::filesystem::path& file) const;

  Vec2Int size;
  std::vector<Pixel> pixels;
};

// A picture for the interface.
using Sprite = Lazy<Bitmap>;

}  // namespace velmarin
