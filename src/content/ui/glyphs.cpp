/*
 * Draws the interface's signs from formulas instead of picture files. Each public function passes
 * a name and a Figure to Glyph, which returns a cached Sprite whose builder samples the figure
 * once per pixel. The helpers return distances, so figures can be joined, cut and scaled and still
 * get soft edges. A Figure is a plain function pointer, so its lambda must not capture anything.
 */
#include "content/ui/glyphs.h"

#include <initializer_list>
#include <map>

// Each sign is written as the distance from a point to its edge, negative inside, on a square from -1 to 1
// with y up. The lesser of two distances joins two figures; Cut takes one out of another.
namespace velmarin::glyphs {
namespace {

constexpr int kSize = 160;

using Figure = float (*)(Vec2);

Sprite Glyph(std::string_view name, Figure figure) {
  static std::map<std::string_view, Sprite> glyphs;
  // A new name gets an empty Sprite, which is filled through this reference; a later call with
  // that name gets the first sprite and its figure is ignored. The keys are views, so names must
  // outlive the map, as literals do.
  Sprite& glyph = glyphs[name];
  if (glyph) return glyph;
  return glyph = Sprite(std::string(name), [figure] {
           Bitmap bitmap(Vec2Int{kSize});
           constexpr float kPixel = 2.0f / kSize;
           for (int y = 0; y < kSize; ++y) {
             for (int x = 0; x < kSize; ++x) {
               // Samples the pixel's centre. A pixel is 2 / 160 = 0.0125 wide, so column 0 lies at
               // x = -0.99375; row 0 lies at y = 0.99375, because rows run down while y runs up.
               const float distance = figure({(x + 0.5f) * kPixel - 1, 1 - (y + 0.5f) * kPixel});
               // Softens the edge over one pixel: a centre right on the edge gets alpha 127, half
               // a pixel inside 255, half a pixel outside 0.
               const auto alpha = static_cast<std::uint8_t>(255 * Clamp01(0.5f - distance / kPixel));
               bitmap.At(x, y) = {255, 255, 255, alpha};
             }
           }
           return bitmap;
         });
}

float Cut(float figure, float hole) { return std::max(figure, -hole); }
Vec2 Mirrored(Vec2 p) { return {std::abs(p.x), p.y}; }

float Disc(Vec2 p, Vec2 center, float radius) { return Length(p - center) - radius; }

float Box(Vec2 p, Vec2 center, Vec2 halfSize, float radius) {
  // Measures from a box shrunk by `radius`, which is taken off again below, so the corners are
  // rounded but the sides stay at halfSize. With a half width of 0.36 and a radius of 0.14, the
  // middle of the side gives 0.14 - 0.14 = 0.
  const Vec2 beyond = glm::abs(p - center) - halfSize + radius;
  return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float Stroke(Vec2 p, Vec2 from, Vec2 to, float radius) {
  const Vec2 along = to - from;
  // Takes the nearest point of the segment as the centre of a disc. This relies on Lerp keeping
  // the fraction within 0 to 1, or the stroke would have no ends; `from` and `to` must differ.
  return Disc(p, Lerp(from, to, glm::dot(p - from, along) / glm::dot(along, along)), radius);
}

// Anticlockwise, in degrees from the right.
float Arc(Vec2 p, Vec2 center, float reach, float from, float to, float radius) {
  const float middle = (from + to) / 2;
  // Measured from the middle of the arc, so that clamping picks the nearer end. For an arc from
  // -60 to 170, a point at -170 is 135 past the middle of 55, at 190, and goes to 170; clamped
  // directly it would go to -60.
  const float turn = SignedDegrees(Degrees(std::atan2(p.y - center.y, p.x - center.x)) - middle);
  const float angle = Radians(std::clamp(middle + turn, from, to));
  return Disc(p, center + reach * Vec2(std::cos(angle), std::sin(angle)), radius);
}

// Grown by `radius`, which rounds its corners.
float Polygon(Vec2 p, std::initializer_list<Vec2> corners, float radius) {
  float nearest = 2;
  bool isInside = false;
  Vec2 from = *std::rbegin(corners);
  for (const Vec2& to : corners) {
    nearest = std::min(nearest, Stroke(p, from, to, 0));
    // Counts the edges that cross the height of `p` to its right; an odd count means inside. A
    // level edge does not count, which also keeps InverseLerp from dividing by zero.
    const bool isLevel = (from.y > p.y) != (to.y > p.y);
    isInside ^= isLevel && p.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, p.y));
    from = to;
  }
  return (isInside ? -nearest : nearest) - radius;
}

float ExclamationMark(Vec2 p) {
  return std::min(Stroke(p, {0, 0.7f}, {0, -0.05f}, 0.22f), Disc(p, {0, -0.68f}, 0.24f));
}

}  // namespace

Sprite Cross() {
  return Glyph("Cross", [](Vec2 p) { return Stroke(glm::abs(p), {0, 0}, {0.6f, 0.6f}, 0.22f); });
}

Sprite Tick() {
  return Glyph("Tick", [](Vec2 p) {
    constexpr Vec2 kFoot{-0.22f, -0.5f};
    return std::min(Stroke(p, {-0.7f, 0}, kFoot, 0.22f), Stroke(p, kFoot, {0.7f, 0.52f}, 0.22f));
  });
}

Sprite Arrow() {
  return Glyph("Arrow", [](Vec2 p) {
    return std::min(Polygon(p, {{0, 0.8f}, {0.68f, 0.05f}, {-0.68f, 0.05f}}, 0.14f),
                    Box(p, {0, -0.4f}, {0.36f, 0.52f}, 0.14f));
  });
}

Sprite Question() {
  return Glyph("Question", [](Vec2 p) {
    return std::min({Arc(p, {0, 0.38f}, 0.4f, -60, 170, 0.18f), Stroke(p, {0.2f, 0.03f}, {0, -0.18f}, 0.18f),
                     Disc(p, {0, -0.72f}, 0.21f)});
  });
}

Sprite Video() {
  return Glyph("Video", [](Vec2 p) {
    return Cut(Box(p, {0, 0}, {0.96f, 0.74f}, 0.3f),
               Polygon(p, {{-0.2f, 0.3f}, {0.32f, 0}, {-0.2f, -0.3f}}, 0.08f));
  });
}

Sprite Warning() {
  return Glyph("Warning", [](Vec2 p) {
    // Multiplying the point by 1.8 draws the mark at 1/1.8 of its size; dividing the result brings
    // the distance back to scale, so its edge stays one pixel soft.
    return Cut(Polygon(p, {{0, 0.7f}, {0.78f, -0.66f}, {-0.78f, -0.66f}}, 0.19f),
               ExclamationMark((p + Vec2(0, 0.12f)) * 1.8f) / 1.8f);
  });
}

Sprite Star() {
  return Glyph("Star", [](Vec2 p) {
    // One side of the top point, with every fifth of the circle folded onto it.
    const float angle = std::abs(std::remainder(std::atan2(p.x, p.y + 0.06f), 2 * kPi / 5));
    // Puts the point back at its distance from the centre, but at the folded angle: 100 degrees
    // from the top becomes 100 - 72 = 28. One kite then serves for five points.
    const Vec2 folded = Disc(p, {0, -0.06f}, 0) * Vec2(std::sin(angle), std::cos(angle));
    return Polygon(folded, {{0, 0.86f}, {0.24f, 0.33f}, {0, -0.2f}, {-0.24f, 0.33f}}, 0.13f);
  });
}

Sprite Pin() {
  return Glyph("Pin", [](Vec2 p) {
    const float tip = Polygon(p, {{0, -0.86f}, {0.49f, -0.02f}, {-0.49f, -0.02f}}, 0.1f);
    // The hole is cut after the join, since the tip's rounded top reaches y = 0.08 and would cover
    // the hole's lower rim at 0.01.
    return Cut(std::min(Disc(p, {0, 0.28f}, 0.68f), tip), Disc(p, {0, 0.28f}, 0.27f));
  });
}

Sprite Clock() {
  return Glyph("Clock", [](Vec2 p) {
    return Cut(Disc(p, {0, 0}, 0.92f),
               std::min(Stroke(p, {0, 0}, {0, 0.52f}, 0.12f), Stroke(p, {0, 0}, {0.38f, -0.24f}, 0.12f)));
  });
}

Sprite Pencil() {
  return Glyph("Pencil", [](Vec2 p) {
    // Turns the point by 45 degrees, so the pencil can be written upright and appears with its tip
    // at the lower left.
    const Vec2 upright = Vec2(p.x - p.y, p.x + p.y) * std::sqrt(0.5f);
    const float body =
        Polygon(upright, {{0, -1.05f}, {0.2f, -0.6f}, {0.2f, 0.85f}, {-0.2f, 0.85f}, {-0.2f, -0.6f}}, 0.1f);
    return Cut(body, std::abs(upright.y - 0.5f) - 0.06f);
  });
}

Sprite RobotFace() {
  return Glyph("RobotFace", [](Vec2 p) {
    const Vec2 half = Mirrored(p);
    const float head = std::min({Box(p, {0, -0.2f}, {0.78f, 0.62f}, 0.34f), Disc(p, {0, 0.78f}, 0.17f),
                                 Stroke(p, {0, 0.3f}, {0, 0.7f}, 0.06f),
                                 Stroke(half, {0.86f, -0.1f}, {0.86f, -0.3f}, 0.12f)});
    // The eyes are joined after the cut; joined to the head before it, they would vanish with the
    // opening around them.
    return std::min(Cut(head, Box(p, {0, -0.18f}, {0.6f, 0.36f}, 0.26f)),
                    Stroke(half, {0.27f, -0.1f}, {0.27f, -0.24f}, 0.11f));
  });
}

Sprite Swap() {
  return Glyph("Swap", [](Vec2 p) {
    const auto arrow = [](Vec2 q) {
      return std::min(Stroke(q, {-0.7f, 0.45f}, {0.4f, 0.45f}, 0.14f),
                      Polygon(q, {{0.8f, 0.45f}, {0.35f, 0.78f}, {0.35f, 0.12f}}, 0.08f));
    };
    // Negating the point gives the arrow a half turn, so the second one runs left along the
    // bottom.
    return std::min(arrow(p), arrow(-p));
  });
}

Sprite Pointer() {
  return Glyph("Pointer", [](Vec2 p) {
    return Polygon(p, {{0, 0.4f}, {0.7f, -0.4f}, {-0.7f, -0.4f}}, 0.2f);
  });
}

}  // namespace velmarin::glyphs
