// velmarin-view: a contact sheet of the game's content.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "options.h"
#include "studio.h"

namespace velmarin {
namespace {

constexpr int kGap = 4;
constexpr Bitmap::Pixel kPaper{0xE9, 0xDF, 0xC8, 0xFF};

// Blends by the alpha of the picture, with weights that sum to 0xFF: a value of 200 with alpha 128
// over 233 gives (200 * 128 + 233 * 127) / 255 = 216. The sheet's own alpha is left alone. The
// picture must lie wholly inside the sheet at this corner.
void Paste(const Bitmap& picture, Bitmap& sheet, Vec2Int corner) {
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      const Bitmap::Pixel& over = picture.At(x, y);
      Bitmap::Pixel& under = sheet.At(corner.x + x, corner.y + y);
      for (int channel = 0; channel < 3; ++channel) {
        under[channel] = (over[channel] * over[3] + under[channel] * (0xFF - over[3])) / 0xFF;
      }
    }
  }
}

Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns) {
  const int count = static_cast<int>(pictures.size());
  // Needs at least one picture, as the row count divides by columns. Seven pictures give
  // ceil(sqrt(10.5)) = 4 columns and (7 + 3) / 4 = 2 rows. The minimum matters for a single
  // picture, which would otherwise get 2 columns.
  if (columns <= 0) columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.5))));
  Vec2Int cell;
  for (const Bitmap& picture : pictures) cell = glm::max(cell, picture.size + kGap);
  Bitmap sheet(cell * Vec2Int(columns, (count + columns - 1) / columns));
  std::ranges::fill(sheet.pixels, kPaper);
  for (int i = 0; i < count; ++i) {
    Paste(pictures[i], sheet, cell * Vec2Int(i % columns, i / columns) + (cell - pictures[i].size) / 2);
  }
  return sheet;
}

int Run(const ViewerOptions& options) {
  Studio studio(options);
  std::vector<Bitmap> pictures;
  for (const std::string& wanted : options.keys) {
    const std::vector<std::string> keys = studio.KeysMatching(wanted);
    if (keys.empty()) {
      fmt::print(stderr, "No template, mesh or sprite begins with \"{}\".\n", wanted);
      return EXIT_FAILURE;
    }
    for (const std::string& key : keys) {
      // The number is that of the key's first picture on the sheet, so with two yaws a second
      // model is listed as 3.
      fmt::print("{:3} {}\n", pictures.size() + 1, key);
      for (Bitmap& picture : studio.PicturesOf(key)) pictures.push_back(std::move(picture));
    }
  }
  if (ContactSheet(pictures, options.columns).WritePng(options.output)) return EXIT_SUCCESS;
  fmt::print(stderr, "Cannot write {}.\n", options.output);
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace velmarin

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  const auto options = velmarin::ViewerOptions::Parse(words);
  // Studio keeps a reference to these options, so they must outlive the run.
  if (options) return velmarin::Run(*options);
  fmt::print(stderr, "{}", velmarin::ViewerOptions::kUsage);
  return EXIT_FAILURE;
}
