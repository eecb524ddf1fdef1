/*
 * Draws a mesh into a bitmap on the processor. Project lights, turns and fits the vertices; a
 * Plate of 3 by 3 samples per pixel keeps the nearest triangle at each sample; its averages become
 * pixels, and Outline spreads their cover. Colours stay premultiplied until the last loop, which
 * puts the outline behind the picture and divides the alpha out. Rows run from the bottom up in
 * the Plate and from the top down in the bitmap.
 */
#include "engine/render/render_icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace velmarin {
namespace {

// Samples along each side of a pixel.
constexpr int kSamples = 3;
// Doubles as the mark of a sample that no triangle covers.
constexpr float kFar = std::numeric_limits<float>::max();
// Clear pixels around the outline, so that filtering never smears an edge.
constexpr float kBorder = 1.5f;

// In linear light, and in the viewer's frame.
constexpr Vec3 kTowardKey{-0.44f, 0.6f, -0.67f};
constexpr Vec3 kKeyLight{0.8f, 0.76f, 0.66f};
constexpr Vec3 kUpperFill{0.54f, 0.58f, 0.66f};
constexpr Vec3 kLowerFill{0.38f, 0.35f, 0.4f};
constexpr float kGlowLight = 1.15f;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// A fill blends from lower to upper by the normal's height, and the key light is added to it. The
// root takes linear light to display brightness, so light of 0.25 halves the colour. Glow replaces
// the light with a constant, whichever way the surface faces.
Vec3 Shade(const Vertex& vertex, Vec3 normal, Color teamColor) {
  const Vec3 albedo = Rgb(vertex.color * Lerp(kWhite, teamColor, vertex.team));
  const Vec3 light = Lerp(kLowerFill, kUpperFill, normal.y * 0.5f + 0.5f) +
                     kKeyLight * std::max(Dot(normal, kTowardKey), 0.0f);
  return glm::min(albedo * glm::sqrt(Lerp(light, Vec3(kGlowLight), vertex.glow)), kOne);
}

struct Corner {
  // x and y in samples from the bottom left, z away from the viewer.
  Vec3 position;
  Vec3 color;
};

std::vector<Corner> Project(const MeshData& mesh, const IconView& view) {
  // The rightmost turn comes first: its 180 degrees bring the +z side round to the viewer, who
  // looks along +z.
  const Quat turn = Euler(0, 0, view.roll) * Euler(-view.pitch, 0, 0) * Euler(0, 180 + view.yaw, 0);
  std::vector<Corner> corners;
  corners.reserve(mesh.vertices.size());
  Vec2 low(kFar);
  Vec2 high(-kFar);
  for (const Vertex& vertex : mesh.vertices) {
    corners.push_back({turn * vertex.position, Shade(vertex, turn * vertex.normal, view.teamColor)});
    low = glm::min(low, Vec2(corners.back().position));
    high = glm::max(high, Vec2(corners.back().position));
  }

  const auto side = static_cast<float>(view.size);
  const float extent = std::max(high.x - low.x, high.y - low.y);
  // By default the model's longer side gets 160 * 0.95 - 3 = 149 pixels, or 447 samples.
  const float scale = Ratio(side * (1 - 2 * view.outlineWidth) - 2 * kBorder, extent) * view.zoom * kSamples;
  // `focus` is a share of a square around the model, not of its own width and height, so both axes
  // use `extent`.
  const Vec2 middle = (low + high) / 2.0f + (view.focus - 0.5f) * extent;
  for (Corner& corner : corners) {
    corner.position = Vec3((Vec2(corner.position) - middle) * scale + side * kSamples / 2, corner.position.z);
  }
  return corners;
}

// A square of samples, each with the colour and the depth of the nearest triangle over it.
class Plate {
 public:
  explicit Plate(int side)
      : side_(side), samples_(static_cast<std::size_t>(side) * side, Vec4(kZero, kFar)) {}

  void Fill(const Corner& a, const Corner& b, const Corner& c) {
    const Vec2 origin(a.position);
    const Vec2 toB = Vec2(b.position) - origin;
    const Vec2 toC = Vec2(c.position) - origin;
    const float area = toB.y * toC.x - toB.x * toC.y;
    // Positive only when the corners run clockwise in the picture, so back faces drop out, and so
    // do flat triangles, which would divide by 0 below.
    if (area <= 0) return;

    const Vec4 atA(a.color, a.position.z);
    const Vec4 byB = Vec4(b.color, b.position.z) - atA;
    const Vec4 byC = Vec4(c.color, c.position.z) - atA;
    const Vec2 slopeB = Vec2(-toC.y, toC.x) / area;
    const Vec2 slopeC = Vec2(toB.y, -toB.x) / area;
    const Vec2Int low = glm::max(Vec2Int(origin + glm::min(Vec2(0), glm::min(toB, toC))), 0);
    const Vec2Int high = glm::min(Vec2Int(origin + glm::max(Vec2(0), glm::max(toB, toC))), side_ - 1);
    // Slack, so that rounding leaves no gap along an edge that two triangles share.
    constexpr float kSeam = 1e-4f;
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 offset = Vec2(x, y) + 0.5f - origin;
        const float shareB = glm::dot(offset, slopeB);
        const float shareC = glm::dot(offset, slopeC);
        if (shareB < -kSeam || shareC < -kSeam || shareB + shareC > 1 + kSeam) continue;
        const Vec4 sample = atA + byB * shareB + byC * shareC;
        Vec4& held = samples_[static_cast<std::size_t>(y) * side_ + x];
        if (sample.w < held.w) held = sample;
      }
    }
  }

  // Premultiplied.
  Vec4 Pixel(int x, int y) const {
    Vec4 sum(0);
    for (int i = 0; i < kSamples * kSamples; ++i) {
      const int row = y * kSamples + i / kSamples;
      const Vec4 sample = samples_[static_cast<std::size_t>(row) * side_ + x * kSamples + i % kSamples];
      // With 4 of 9 samples covered the alpha is 4/9, and the colour is scaled alike.
      if (sample.w != kFar) sum += Vec4(Vec3(sample), 1);
    }
    return sum / static_cast<float>(kSamples * kSamples);
  }

 private:
  int side_;
  std::vector<Vec4> samples_;
};

// Spreads the model's cover by `width` pixels, from the pixels on its edge.
std::vector<float> Outline(const std::vector<Vec4>& pixels, int side, float width) {
  std::vector<float> outline(pixels.size());
  if (width <= 0) return outline;
  const auto index = [side](int x, int y) {
    return static_cast<std::size_t>(std::clamp(y, 0, side - 1)) * side + std::clamp(x, 0, side - 1);
  };
  const auto cover = [&](int x, int y) { return pixels[index(x, y)].a; };
  const int reach = static_cast<int>(width) + 1;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float own = cover(x, y);
      // Only covered pixels with a clear neighbour count as edge. Past the border the clamp
      // returns the pixel itself, so a cropped model gets no outline along the cut.
      if (own == 0 || std::min({cover(x - 1, y), cover(x + 1, y), cover(x, y - 1), cover(x, y + 1)}) > 0)
        continue;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          float& held = outline[index(x + dx, y + dy)];
          // With a width of 4 and a cover of 0.5, the outline is full at distance 3, half at 4 and
          // gone at 5.
          held = std::max(held, Clamp01(width + own - glm::length(Vec2(dx, dy))));
        }
      }
    }
  }
  return outline;
}

}  // namespace

Bitmap RenderIcon(const MeshData& mesh, const IconView& view) {
  const std::vector<Corner> corners = Project(mesh, view);
  Plate plate(view.size * kSamples);
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    plate.Fill(corners[mesh.indices[i]], corners[mesh.indices[i + 1]], corners[mesh.indices[i + 2]]);
  }

  Bitmap icon{Vec2Int(view.size)};
  std::vector<Vec4> pixels;
  pixels.reserve(icon.pixels.size());
  for (int y = view.size - 1; y >= 0; --y) {
    for (int x = 0; x < view.size; ++x) pixels.push_back(plate.Pixel(x, y));
  }
  const std::vector<float> outline =
      Outline(pixels, view.size, view.outlineWidth * static_cast<float>(view.size));
  const Vec3 ink = Rgb(view.outlineColor);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Vec4 pixel = pixels[i] + Vec4(ink, 1) * (outline[i] * view.outlineColor.a * (1 - pixels[i].a));
    // Clear pixels take the outline's colour and not black, so that filtering draws no dark rim.
    // Adding 0.5 makes the cut to whole bytes round.
    const Vec4 bytes = Vec4(pixel.a > 0 ? Vec3(pixel) / pixel.a : ink, pixel.a) * 255.0f + 0.5f;
    for (int channel = 0; channel < 4; ++channel)
      icon.pixels[i][channel] = static_cast<std::uint8_t>(bytes[channel]);
  }
  return icon;
}

}  // namespace velmarin
