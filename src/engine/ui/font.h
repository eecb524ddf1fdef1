// The interface's one typeface. Private to this folder.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace velmarin {

class Font {
 public:
  struct Glyph {
    // 0 for a character that the font lacks.
    unsigned index = 0;
    // As a fraction of the text's size.
    float advance = 0;
  };
  // White, with the glyph's coverage as its alpha. `corner` leads from the pen to its bottom left.
  struct Picture {
    Bitmap bitmap;
    Vec2 corner;
  };

  // Read on first use, and kept for the life of the process.
  static Font& Shared();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  Glyph Find(char32_t character);
  // In real pixels. With an outline, it is the glyph grown by that much.
  Picture Draw(unsigned glyph, float size, float outline);

 private:
  Font();

  std::string file_;
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace velmarin
