/*
 * Opens one packaged typeface with FreeType and turns characters into glyph indices, advances and
 * bitmaps. Find remembers its results, which hold for every text size, while Draw renders anew on
 * each call. Draw also sets the size on the shared face, so two threads must not use the font at
 * once.
 */
#include "engine/ui/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "engine/assets/packaged_files.h"
#include "engine/base/log.h"

namespace velmarin {
namespace {

constexpr std::string_view kFile = "fonts/interface.ttc";
constexpr int kSimplifiedChineseFace = 2;

// FreeType's 26.6 fixed point: 1.5 pixels become 96.
FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

}  // namespace

Font& Font::Shared() {
  static Font font;
  return font;
}

// FreeType reads the face from this memory without copying it, so file_ must stay unchanged as
// long as the face is in use.
Font::Font() : file_(PackagedFiles::Read(kFile).value_or("")) {
  if (FT_Init_FreeType(&library_) != 0 ||
      FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(file_.data()),
                         static_cast<FT_Long>(file_.size()), kSimplifiedChineseFace, &face_) != 0) {
    Log::Fatal("the packaged font cannot be used");
  }
}

// Closes the face along with the library; file_ is destroyed after this body.
Font::~Font() { FT_Done_FreeType(library_); }

Font::Glyph Font::Find(char32_t character) {
  const auto [entry, isNew] = glyphs_.try_emplace(character);
  Glyph& glyph = entry->second;
  if (isNew) {
    glyph.index = FT_Get_Char_Index(face_, character);
    FT_Fixed advance = 0;
    // Unscaled, so in font units: 500 of 1000 to the em gives 0.5.
    FT_Get_Advance(face_, glyph.index, FT_LOAD_NO_SCALE, &advance);
    glyph.advance = Ratio(static_cast<float>(advance), face_->units_per_EM);
  }
  return glyph;
}

Font::Picture Font::Draw(unsigned glyph, float size, float outline) {
  FT_Glyph shape = nullptr;
  // With both resolutions 0, FreeType assumes 72 dpi, where a point is a pixel.
  if (FT_Set_Char_Size(face_, 0, ToFixed(size), 0, 0) != 0 ||
      FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face_->glyph, &shape) != 0) {
    return {};
  }
  if (FT_Stroker stroker = nullptr; outline > 0 && FT_Stroker_New(library_, &stroker) == 0) {
    FT_Stroker_Set(stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Puts the outer border in place of the shape and frees the old one. Filled, it covers the
    // glyph and its outline.
    FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
  }
  Picture picture;
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
    picture.bitmap = Bitmap(Vec2Int(drawn.bitmap.width, drawn.bitmap.rows));
    // FreeType measures up to the top row: a top of 12 with 15 rows puts the bottom at -3, below
    // the baseline.
    picture.corner = Vec2(drawn.left, drawn.top - picture.bitmap.size.y);
    for (int y = 0; y < picture.bitmap.size.y; ++y) {
      for (int x = 0; x < picture.bitmap.size.x; ++x) {
        picture.bitmap.At(x, y) = {255, 255, 255, drawn.bitmap.buffer[y * drawn.bitmap.pitch + x]};
      }
    }
  }
  // Frees the bitmap glyph, or the outline if the rendering failed and left it in place.
  FT_Done_Glyph(shape);
  return picture;
}

}  // namespace velmarin
