/*
 * Turns the visible nodes into one list of quads and draws it as a single batch. Gather fills the
 * list from the back to the front, so later quads cover earlier ones. It fetches sprites and
 * glyphs from the atlas on the way, so the atlas is checked for overflow after gathering and
 * before it is bound for drawing.
 */
#include "engine/ui/painter.h"

#include "engine/app/app.h"
#include "engine/ui/text_layout.h"

namespace velmarin {
namespace {

constexpr float kHeldShade = 0.86f;
// In real pixels, to either side of an edge.
constexpr float kEdgeSoftness = 0.75f;
// An outline is drawn this much lower than its text, as a fraction of its width, so that the text stands out.
constexpr float kOutlineDrop = 0.4f;

gl::Bytes Tinted(const UiNode& node, Color color) {
  return gl::ToBytes(color.Shaded(node.isDarkened ? kHeldShade : 1).WithAlpha(color.a * node.alpha));
}

Vec2 FillOf(const Image& image) {
  const float amount = Clamp01(image.fillAmount);
  return image.fill == Image::Fill::Horizontal ? Vec2(amount, 1) : Vec2(1, amount);
}

// A radius of Shape::kRound on an area of 200 by 60 becomes 30, which makes a pill.
float RadiusWithin(const Shape& shape, Rect area) {
  return std::min({shape.radius, area.Size().x / 2, area.Size().y / 2});
}

}  // namespace

void Painter::PaintCanvases() {
  Gather();
  if (atlas_.HasOverflowed()) {
    // Most of what it holds is no longer on the screen.
    atlas_.Clear();
    // The quads already gathered hold texture areas from before the clearing, so the whole list is
    // made anew.
    Gather();
  }
  atlas_.Bind();
  if (!quads_.empty()) batch_.Draw(quads_, App::ScreenSize());
}

void Painter::Gather() {
  quads_.clear();
  VisitUiNodes([this](const UiNode& node) {
    if (node.frame.Bounds().Within(node.clip).IsEmpty()) return;
    if (node.image && node.image->fillAmount > 0) {
      if (node.image->ShownSprite()) {
        AddSprite(node);
      } else if (node.image->shape) {
        AddShape(node);
      }
    }
    if (node.label) {
      // The outlines of the whole text go in before its letters, so that no outline covers a
      // neighbouring letter.
      if (node.label->style.outline > 0) AddText(node, node.label->style.outline);
      AddText(node, 0);
    }
  });
}

void Painter::AddShape(const UiNode& node) {
  const Image& image = *node.image;
  const Shape& shape = *image.shape;
  const Vec2 fill = FillOf(image);
  // A bar is shortened instead of cut, so that its end stays round.
  Rect area{{}, node.frame.size};
  area.max.x *= fill.x;
  // Once shorter than its round ends, a bar also gets lower. At 200 by 40 with a radius of 20, a
  // fill of 0.1 leaves a width of 20; `lack` is 20, the top and the bottom lose 5 each, and the
  // bar is 20 by 30.
  if (const float lack = 2 * RadiusWithin(shape, {{}, node.frame.size}) - area.max.x; lack > 0) {
    area.min.y += lack / 4;
    area.max.y -= lack / 4;
  }
  const float softness = kEdgeSoftness / Length(node.frame.right);
  // The outermost pixel centres of a screen lie half a pixel inside its edge. Another 0.75 / 3 =
  // 0.25 puts them 0.75 inside, where the shader's fade has just reached full cover.
  if (shape.radius == 0) {
    // With its soft edge outside it, a backdrop covers the screen to the last pixel.
    area = {area.min - softness / 3, area.max + softness / 3};
  }

  if (shape.shadowColor.a > 0) {
    Quad& shadow = AddQuad(node, {area.min + shape.shadowOffset, area.max + shape.shadowOffset},
                           shape.shadowColor.WithAlpha(shape.shadowColor.a * image.color.a));
    shadow.radius = RadiusWithin(shape, area);
    shadow.softness = std::max(softness, shape.shadowBlur);
  }
  Quad& quad = AddQuad(node, area, image.color * shape.top);
  quad.bottom = Tinted(node, image.color * shape.bottom);
  quad.borderColor = Tinted(node, shape.borderColor);
  quad.radius = RadiusWithin(shape, area);
  quad.border = shape.border;
  quad.softness = softness;
  // Only the radial fill is passed on; the horizontal one has already shortened `area`.
  quad.fill.y = fill.y;
}

void Painter::AddSprite(const UiNode& node) {
  const Sprite& sprite = node.image->ShownSprite();
  if (sprite->pixels.empty()) return;
  const Vec2 room = node.frame.size / Vec2(sprite->size);
  const Vec2 size = Vec2(sprite->size) * std::min(room.x, room.y);
  const Atlas::Patch& patch = atlas_.OfSprite(sprite, size.x * Canvas::Scale());
  if (patch.area.IsEmpty()) return;
  // The rim lies outside the picture, so it does not count towards `size`; the corner below is
  // then set outwards to make room for it.
  const Vec2 pixel = size / (patch.area.Size() - 2.0f * Atlas::kRim);
  const Vec2 corner = (node.frame.size - patch.area.Size() * pixel) * 0.5f;
  AddPatch(node, patch, corner, pixel, node.image->color).fill = FillOf(*node.image);
}

void Painter::AddText(const UiNode& node, float outline) {
  const TextStyle& style = node.label->style;
  const TextLayout& layout = node.label->LayoutIn(node.frame.size);
  const float scale = Canvas::Scale();
  // Text set smaller to fit gets a thinner outline: 4 at size 40 becomes 3 at size 30.
  outline *= layout.Size() / style.size;
  for (const TextLayout::Letter& letter : layout.Letters()) {
    if (letter.character <= U' ') continue;
    const Atlas::Patch& patch = atlas_.OfGlyph(letter.glyph.index, layout.Size() * scale, outline * scale);
    // The style's alpha is left out here because it is multiplied in below, for tagged and outline
    // colours too.
    const Color color = outline > 0 ? style.outlineColor : letter.color.value_or(style.color.WithAlpha(1));
    const Vec2 corner =
        letter.pen + (patch.corner - Vec2(0, std::round(outline * kOutlineDrop * scale))) / scale;
    AddPatch(node, patch, corner, Vec2(1 / scale), color.WithAlpha(color.a * style.color.a));
  }
}

// The reference holds only until the next quad is added, as the vector may move its contents.
Quad& Painter::AddQuad(const UiNode& node, Rect area, Color color) {
  constexpr float kGreyness = 0.9f;
  return quads_.emplace_back(Quad{.place = {node.frame.ToScreen(area.Center()), area.Size() * 0.5f},
                                  .axes = {node.frame.right, node.frame.up},
                                  .clip = {node.clip.min, node.clip.max},
                                  .greyness = node.isGreyed ? kGreyness : 0,
                                  .top = Tinted(node, color),
                                  .bottom = Tinted(node, color)});
}

Quad& Painter::AddPatch(const UiNode& node, const Atlas::Patch& patch, Vec2 corner, Vec2 pixel, Color color) {
  // At its natural size, a patch is sharpest with its texels on the screen's pixels.
  if (node.frame.right == Vec2(Canvas::Scale(), 0)) {
    // Nudges corners that lie halfway between two pixels, so that float error does not round some
    // up and others down.
    constexpr float kTieBreak = 0.01f;
    corner = node.frame.ToLocal(glm::round(node.frame.ToScreen(corner) + kTieBreak));
  }
  Quad& quad = AddQuad(node, {corner, corner + patch.area.Size() * pixel}, color);
  quad.textureArea = Vec4(patch.area.min, patch.area.max) / static_cast<float>(Atlas::kSize);
  return quad;
}

}  // namespace velmarin
