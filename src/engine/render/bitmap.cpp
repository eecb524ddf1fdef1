/*
 * Saves the picture as a PNG with four channels; the stride of 0 means tightly packed rows.
 */
#include "engine/render/bitmap.h"

#include <stb_image_write.h>

namespace velmarin {

bool Bitmap::WritePng(const std::filesystem::path& file) const {
  return stbi_write_png(file.c_str(), size.x, size.y, sizeof(Pixel), pixels.data(), 0) != 0;
}

}  // namespace velmarin
