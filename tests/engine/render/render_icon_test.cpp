/*
 * Renders a model of three coloured boxes to a small picture and probes single pixels for the
 * framing, the viewing side, the depth order and the outline.
 */
#include "engine/render/render_icon.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_builder.h"

namespace velmarin {
namespace {

TEST(RenderIconTest, FitsTheFrontOfAModelInsideItsOutline) {
  MeshBuilder builder;
  builder.Box({40, 20, 1}, {1, 0, 0}).At(100, 0, 0);
  builder.Box({10, 10, 1}, {0, 1, 0}).At(115, 10, 2);
  builder.Box({10, 10, 1}, {0, 0, 1}).At(85, 0, -2);
  const Bitmap icon = RenderIcon(
      builder.Build(), {.size = 100, .yaw = 0, .pitch = 0, .outlineWidth = 0.05f, .outlineColor = kBlack});

  // Seen from +z, +x is on the left.
  EXPECT_GT(icon.At(15, 35)[1], 200);
  // The blue box is at this spot too, but behind the red one, which has to cover it.
  EXPECT_GT(icon.At(85, 65)[0], 200);
  EXPECT_EQ(icon.At(3, 50), (Bitmap::Pixel{0, 0, 0, 255}));
  EXPECT_EQ(icon.At(0, 50)[3], 0);
  // The model is wider than it is high, so the space above it stays clear.
  EXPECT_EQ(icon.At(50, 10)[3], 0);
}

}  // namespace
}  // namespace velmarin
