/*
 * Draws small scenes into a picture of the screen and reads back colours at points of the world,
 * or counts the draw calls and triangles spent. Place puts a mesh into the scene, and ColorAt
 * draws afresh, projects a point through the camera and looks up its pixel. The quality level is
 * shared by the whole renderer and decides about shadows, smooth edges and post-processing, so
 * tests set it before the picture they judge. The statistics describe the latest drawing.
 */
#include "engine/render/renderer.h"

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/sea.h"
#include "engine/scene/object.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kGrey{0.6f, 0.6f, 0.6f};

Mesh Built(const std::function<void(MeshBuilder&)>& build) {
  // The builder function is copied into the mesh, because it may run after this call has returned.
  return {"Shape", [build] {
            MeshBuilder builder;
            build(builder);
            return builder.Build();
          }};
}

Mesh Block(Vec3 size, Color color = kWhite) {
  return Built([=](MeshBuilder& m) { m.Box(size, color); });
}

// Looks straight down on the origin, with +z at the top of the screen.
class RendererTest : public EngineFixture {
 protected:
  // The camera member is already created when this body runs, although it is declared further
  // down.
  RendererTest() {
    app.Resize({200, 200});
    camera.object.SetPosition(kUp * 40.0f).SetRotation(Euler(90, 0, 0));
  }

  static Object& Place(const Mesh& mesh, Vec3 position, Material material = {}) {
    return Object::Create("Thing").SetPosition(position).Add<MeshRenderer>(mesh, material).object;
  }
  // From 0 to 255, where a point of the world is on the screen.
  Vec3 ColorAt(Vec3 point) {
    const Bitmap picture = app.Capture();
    const Vec2Int screen(camera.WorldToScreen(point));
    // Screen positions count up from the bottom and the picture's rows down from the top, so y = 0
    // is the last row.
    const Bitmap::Pixel pixel = picture.At(screen.x, picture.size.y - 1 - screen.y);
    return {pixel[0], pixel[1], pixel[2]};
  }

  Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(RendererTest, ProjectsBothWaysAndFollowsTheLatestCamera) {
  camera.fieldOfView = 90;
  // At 90 degrees and 40 away the half screen of 100 pixels covers 40 units. So 20 to the right is
  // pixel 150, and 40 ahead is the upper edge at 200. The third number is the depth.
  EXPECT_LT(Distance(camera.WorldToScreen({20, 0, 40}), {150, 200, 40}), 0.01f);
  // This point is 10 behind the camera, which shows as a negative depth.
  EXPECT_LT(camera.WorldToScreen(kUp * 50.0f).z, 0);
  EXPECT_LT(Distance(camera.ScreenRay({150, 200}).direction, Normalize(Vec3(20, -40, 40))), 0.001f);
  EXPECT_LT(Distance(camera.ScreenRay({0, 100}).direction, Normalize(Vec3(-1, -1, 0))), 0.001f);

  Camera& second = Object::Create("Second").Add<Camera>();
  EXPECT_EQ(Camera::Main(), &second);
  second.object.Hide();
  EXPECT_EQ(Camera::Main(), &camera);
}

TEST_F(RendererTest, PaintsEachCopyAsItsMaterialSays) {
  const Mesh flag = Built([](MeshBuilder& m) {
    // This part takes the team colour and the other does not, so a red team leaves the second box
    // white.
    m.Box({3, 1, 3}, kWhite).Team();
    m.Box({3, 1, 3}, kWhite).At(0, 0, 4);
  });
  Place(flag, {-10, 0, 0}, {.teamColor = kRed, .unlit = true});
  // The negative scale mirrors the copy and reverses its triangles, which must not make its top
  // vanish.
  Place(flag, {10, 0, 0}, {.tint = kGreen, .unlit = true}).SetLocalScale({-1, 1, 1});
  // This box lies over the white part of the flag below, so half-transparent black gives 127. Its
  // additive neighbour adds red to green and gives yellow.
  Place(flag, {-10, 2, 4}, {.tint = kBlack.WithAlpha(0.5f), .blend = Blend::Transparent, .unlit = true});
  Place(flag, {10, 2, 4}, {.tint = kRed, .blend = Blend::Additive, .unlit = true});

  EXPECT_EQ(ColorAt({-10, 1, 0}), Vec3(255, 0, 0));
  EXPECT_EQ(ColorAt({10, 1, 0}), Vec3(0, 255, 0));
  EXPECT_LT(Distance(ColorAt({-10, 3, 4}), Vec3(127)), 2);
  EXPECT_EQ(ColorAt({10, 3, 4}), Vec3(255, 255, 0));
}

TEST_F(RendererTest, ASmallBatchLooksTheSameMergedAsInstanced) {
  const Mesh mesh = Built([](MeshBuilder& m) { m.Roof({6, 3, 6}, kGrey).Team(); });
  const Material material{.tint = {1, 0.8f, 0.9f}, .teamColor = {0.5f, 1, 0.7f}};
  // The uneven scale and the rotation would reveal normals that are transformed differently in the
  // two ways of drawing.
  Place(mesh, kZero, material).SetLocalScale({2, 0.7f, 1}).SetRotation(Euler(0, 20, 10));
  const Vec3 merged = ColorAt({2, 1, 0});
  // The extra copies land elsewhere and serve just to make the batch too large for merging.
  for (int i = 0; i < 100; ++i) Place(mesh, {0, 0, 15}, material);
  EXPECT_LT(Distance(ColorAt({2, 1, 0}), merged), 3);
}

TEST_F(RendererTest, DrawsCopiesTogetherAndSkipsWhatIsOutOfSight) {
  const Mesh block = Block(kOne);
  for (int i = 0; i < 500; ++i) {
    // Copies with different tints still belong in one draw call.
    Place(block, {i % 20 - 10, 0, i / 25 - 10}, {.tint = kGrey.Shaded(static_cast<float>(i) / 500)});
    Place(block, {500, 0, i});
  }
  // These are 30 separate meshes, which cannot be instanced together but are merged into a single
  // call.
  for (int i = 0; i < 30; ++i) Place(Block(kOne), kZero);
  Place(block, kZero).Hide();

  Renderer::SetQuality(0);
  app.Draw();
  EXPECT_EQ(Renderer::Stats().drawCalls, 2);
  const int triangles = 530 * static_cast<int>(block->indices.size() / 3);
  EXPECT_EQ(Renderer::Stats().triangles, triangles);

  // The same again for shadows, and one more triangle that smooths the edges.
  Renderer::SetQuality(1);
  app.Draw();
  // Two calls for the picture, two for the shadows and one for the smoothing.
  EXPECT_EQ(Renderer::Stats().drawCalls, 5);
  EXPECT_EQ(Renderer::Stats().triangles, 2 * triangles + 1);
}

TEST_F(RendererTest, DrawsOnlyTheNearPartOfAWideMesh) {
  const Mesh field = Built([](MeshBuilder& m) {
    // With the scale of 2 these 2500 boxes span 400 units, from -304 to 96, of which the screen
    // shows a small piece.
    m.Box({4, 1, 4}, kGreen).Repeat(50, kRight * 4.0f).Repeat(50, kForward * 4.0f);
  });
  Place(field, {-300, 0, -300}, {.unlit = true, .castsShadow = false}).SetLocalScale(2);
  for (const Vec3& corner : {Vec3(-21, 2, -21), {21, 2, -21}, {-21, 2, 21}, {21, 2, 21}}) {
    EXPECT_EQ(ColorAt(corner), Vec3(0, 255, 0));
  }
  // The count is from the picture taken for the last corner.
  EXPECT_LT(Renderer::Stats().triangles, static_cast<int>(field->indices.size() / 3 / 10));
}

TEST_F(RendererTest, ShadowsFallAwayFromTheSunEvenFromOutOfSight) {
  camera.object.Add<Lighting>(Daylight{.sunElevation = 45, .sunHeading = 90});
  Place(Block({80, 1, 80}, kGrey), kDown);
  // The sun stands at 45 degrees on the +x side, so a block 20 up casts its shadow about 20
  // towards -x, near x = 10.
  Place(Block({4, 1, 4}), {30, 20, 0});
  const Vec3 lit = ColorAt({-10, 0, 0});
  const Vec3 shaded = ColorAt({10, 0, 0});
  EXPECT_LT(shaded.r, lit.r * 0.75f);
  // Shade loses the sun's light but keeps the bluer light of the sky.
  EXPECT_GT(shaded.b, shaded.r);

  Renderer::SetQuality(0);
  EXPECT_LT(Distance(ColorAt({10, 0, 0}), lit), 3);
}

TEST_F(RendererTest, TheSeaDeepensFromItsFoamAndShowsWhatWadesInIt) {
  const Mesh island = Block({40, 2, 60}, kGreen);
  // The island is captured by reference and so has to outlive the first use of this mesh. Moved by
  // -25, its shore is at x = -5, and the probes go from there into deeper water.
  const Mesh sunk = Built([&](MeshBuilder& m) { m.Append(island).At(-25, -1, 0); });
  Place(sunk, kZero, {.castsShadow = false});
  Object::Create("Sea").Add<Sea>(CoastOfTerrain(sunk));
  // The first block lies just below the surface and shines through. The second is deep enough for
  // the water to hide it.
  Place(Block({3, 1, 3}, kRed), {18, -1.2f, 10});
  Place(Block({3, 1, 3}, kRed), {18, -6, -10});

  EXPECT_LT(ColorAt({-10, 1, 0}).b, 10);
  EXPECT_GT(ColorAt({-4.9f, 0, 0}).r, 150);
  const Vec3 deep = ColorAt({18, 0, 0});
  EXPECT_GT(ColorAt({-2, 0, 0}).g, deep.g + 40);
  EXPECT_GT(deep.b, deep.g + 40);
  EXPECT_GT(ColorAt({18, -0.2f, 10}).r, deep.r + 60);
  EXPECT_LT(ColorAt({18, -5, -10}).r, deep.r + 30);
}

TEST_F(RendererTest, EdgesAreSmoothAboveTheLowestQualityAndFlatColoursKeep) {
  const Material flat{.unlit = true, .castsShadow = false};
  Place(Block({80, 1, 80}, kGrey), kDown, flat);
  // The turn makes the edges run across the pixel grid, where steps would show.
  Place(Block({20, 1, 20}, kRed), kZero, flat).SetRotation(Euler(0, 20, 0));
  // Neither the red of the block nor the grey around it.
  const auto countBlended = [&](int quality) {
    Renderer::SetQuality(quality);
    const Bitmap picture = app.Capture();
    return std::ranges::count_if(picture.pixels, [](const Bitmap::Pixel& pixel) {
      // Red has no green and the grey is about 153 in each channel, so neither is counted. A mix
      // halfway, around (204, 76, 76), is.
      return pixel[1] > 10 && pixel[1] < 140 && pixel[0] > 165;
    });
  };

  EXPECT_EQ(countBlended(0), 0);
  for (const int quality : {1, 2}) {
    SCOPED_TRACE(quality);
    EXPECT_GT(countBlended(quality), 150);
    EXPECT_EQ(ColorAt(kZero), Vec3(255, 0, 0));
    EXPECT_EQ(ColorAt({-30, -0.5f, 0}), ColorAt({30, -0.5f, 0}));
  }
}

TEST_F(RendererTest, PostProcessingNeedsTheHighestQualityAndARunningVolume) {
  const Vec3 corner{-22, 0, -22};
  Place(Block({80, 1, 80}, kGrey), kDown, {.unlit = true});
  auto& volume = camera.object.Add<PostProcessVolume>();
  // Taken before the quality is raised, so it shows the scene without effects although the volume
  // is already there.
  const Vec3 plain = ColorAt(corner);
  Renderer::SetQuality(2);
  EXPECT_LT(ColorAt(corner).r, plain.r - 10);
  volume.SetEnabled(false);
  EXPECT_EQ(ColorAt(corner), plain);
}

TEST_F(RendererTest, TheGradeLiftsTheDarksAndMultipliesTheWhole) {
  Place(Block({80, 1, 80}, kGrey), kDown, {.unlit = true});
  auto& volume = camera.object.Add<PostProcessVolume>();
  // Without the darkened borders, a change of colour comes from the grade alone.
  volume.vignette = 0;
  Renderer::SetQuality(2);
  const Vec3 plain = ColorAt(kZero);
  volume.gain = {1, 0.5f, 1};
  volume.lift = {0, 0, 0.5f};
  const Vec3 graded = ColorAt(kZero);
  EXPECT_NEAR(graded.x, plain.x, 2);
  EXPECT_NEAR(graded.y, plain.y / 2, 3);
  EXPECT_GT(graded.z, plain.z + 30);
}

TEST_F(RendererTest, ALineIsDrawnAtAnyScreenSize) {
  auto& line = camera.object.Add<LineRenderer>();
  // The points are in world space, although the line belongs to the camera's object high above
  // them.
  line.points = {{-5, 0, 8}, {5, 0, 8}};
  line.width = 3;
  line.color = kRed;
  EXPECT_EQ(ColorAt({0, 0, 8}), Vec3(255, 0, 0));
  app.Resize({300, 400});
  EXPECT_EQ(ColorAt({0, 0, 8}), Vec3(255, 0, 0));
  // The same place mirrored in z has to stay free, which a picture drawn upside down would fail.
  EXPECT_NE(ColorAt({0, 0, -8}), Vec3(255, 0, 0));
}

}  // namespace
}  // namespace velmarin
