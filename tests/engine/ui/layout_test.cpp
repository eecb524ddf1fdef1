/*
 * Checks where rectangles, groups and text end up, and what is finally drawn. Sizes are given in
 * reference pixels on a canvas of 1080 by 1920, and results are read in screen pixels, two to one
 * at the sizes used here. Corners and Lines turn a layout into plain values that can be compared.
 * MoveClear is tested by itself, without a canvas.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_fixture.h"

namespace velmarin {
namespace {

using UiLayout = UiFixture;

std::vector<float> Corners(const UiRect& rect) {
  const Rect area = rect.ScreenRect();
  return {area.min.x, area.min.y, area.max.x, area.max.y};
}

std::vector<std::u32string> Lines(const Label& label, Vec2 room) {
  std::map<float, std::u32string> byDepth;
  // Letters of one line share a pen height. Negating it puts the top line first, as screen heights
  // grow upwards.
  for (const auto& letter : label.LayoutIn(room).Letters()) byDepth[-letter.pen.y] += letter.character;
  std::vector<std::u32string> lines;
  for (const auto& [depth, line] : byDepth) lines.push_back(line);
  return lines;
}

TEST_F(UiLayout, EveryScreenShapeHoldsTheReferenceSize) {
  const UiRect& corner = UiRect::Create(canvas, "Corner").Sized({1080, 1920}).Pin(anchor::kTopRight);
  app.Resize({720, 960});
  // The scale is the smaller of 720 / 1080 and 960 / 1920, which is 0.5. The corner is then 540 by
  // 960 and leaves 180 free on its left.
  EXPECT_THAT(Corners(corner), testing::ElementsAre(180, 0, 720, 960));
  app.Resize({540, 1260});
  // Here the width decides, again with 0.5, and the spare 300 lies below.
  EXPECT_THAT(Corners(corner), testing::ElementsAre(0, 300, 540, 1260));
}

TEST_F(UiLayout, AScreenPositionHoldsUnderATurnedAndScaledParent) {
  Object& parent = Box({100, 300}, {400, 200}).object.SetLocalScale(2).SetLocalRotation(Euler(0, 0, 30));
  UiRect& child = UiRect::Create(parent, "Child").Sized({50, 50}).Pin(anchor::kTopLeft);
  child.SetScreenPosition({123, 456});
  // The comparison has a tolerance because the turn and the scale bring rounding errors.
  EXPECT_LT(Length(child.ScreenPosition() - Vec2(123, 456)), 0.01f);
}

TEST_F(UiLayout, TheShownSpanTakesInWhatHangsOutAndNothingHiddenOrFlat) {
  const UiRect& button = Box({100, 300}, {200, 200});
  const UiRect& caption =
      UiRect::Create(button.object, "Caption").Sized({240, 40}).Pin(anchor::kBottom, {0, -20});
  UiRect::Create(button.object, "Hidden").Sized({50, 50}).Pin(anchor::kTop, {0, 400}).object.Hide();
  // Without a size it shows nothing, so its place far to the left must not widen the span.
  UiRect::Create(button.object, "Flat").Sized({}).Pin(anchor::kTopLeft, {-300, 0});
  const Rect shown = button.ShownScreenRect();
  EXPECT_EQ(shown.min, glm::min(button.ScreenRect().min, caption.ScreenRect().min));
  EXPECT_EQ(shown.max, glm::max(button.ScreenRect().max, caption.ScreenRect().max));
}

TEST_F(UiLayout, GroupsFitTheirShownChildren) {
  UiRect& column = Box({}, {400, 0}).FitHeight();
  column.object.Add<LayoutGroup>(LayoutGroup::Kind::Column, 10, Insets::All(20));
  UiRect& row = UiRect::Create(column.object, "Row").FitHeight();
  row.object.Add<LayoutGroup>(LayoutGroup::Kind::Row, 20);
  UiRect::Create(row.object, "Icon").Sized({100, 60});
  const UiRect& rest = UiRect::Create(row.object, "Rest").Grow();
  UiRect::Create(column.object, "Hidden").Tall(500).object.Hide();
  UiRect& grid = UiRect::Create(column.object, "Grid").FitHeight();
  grid.object.Add<LayoutGroup>(LayoutGroup::Kind::Grid, 20);
  for (const char* name : {"A", "B", "C"}) UiRect::Create(grid.object, name).Sized({160, 40});

  // Padding, row, gap, grid, padding. Two cells of 160 and a gap of 20 fit into the inner width of
  // 360, so three cells make two rows: 40 + 20 + 40 = 100. The hidden child takes neither height
  // nor gap.
  EXPECT_EQ(column.ResolvedSize(), Vec2(400, 20 + 60 + 10 + 100 + 20));
  // The row starts at 20, and the icon and gap take 120, so the rest spans 140 to 380 in reference
  // pixels.
  EXPECT_THAT(Corners(rest), testing::ElementsAre(70, 65, 190, 95));
  // The last cell is alone in its row and stands in the middle: 120 to 280 of 400.
  EXPECT_THAT(Corners(grid.object.At<UiRect>("C")), testing::ElementsAre(60, 10, 140, 30));
}

TEST_F(UiLayout, TextWrapsByTheChineseRules) {
  Label& label = canvas.Add<Label>("", TextStyle{.size = 10, .wraps = true});
  // Four characters fit a line. A full stop may not begin a line, so it takes the character before
  // it along; an opening bracket may not end one; a number is not split. Tags take no room, and a
  // line break stays with the line it ends.
  const std::pair<const char*, std::vector<std::u32string>> cases[] = {
      {"一二三四五", {U"一二三四", U"五"}},
      {"一二三四。五", {U"一二三", U"四。五"}},
      {"一二三（四）", {U"一二三", U"（四）"}},
      {"一二三1500", {U"一二三", U"1500"}},
      {"<color=#FF0000>一二\n三", {U"一二\n", U"三"}},
  };
  for (const auto& [text, lines] : cases) {
    label.text = text;
    EXPECT_EQ(Lines(label, {40, 100}), lines) << text;
  }
}

TEST_F(UiLayout, TextShrinksToFitAndPlainTextIsMadeSafe) {
  Label& label = canvas.Add<Label>("一二三四五六七八", TextStyle{.size = 20});
  // Eight characters across 80 leave 10 for each, and the size found may lie a little below that.
  EXPECT_NEAR(label.LayoutIn({80, 30}).Size(), 9.8f, 0.21f);
  label.isPlain = true;
  EXPECT_THAT(Lines(label, {80, 30}), testing::ElementsAre(U"一二三四…"));
  label.text = "<color=red>a\xFF\xE4\xB8😀";
  // In plain text a tag is shown as it was typed. The stray byte, the character cut short and the
  // emoji come out as three question marks in all.
  EXPECT_EQ(label.ShownText(), "<color=red>a???");
  EXPECT_EQ(Label::MissingGlyphs("木😀a\n"), "😀");
}

TEST_F(UiLayout, DrawsShapesSpritesAndTextWithinTheirClip) {
  constexpr Color kRed = Color::Hex(0xFF0000);
  canvas.Add<Image>(kBlack);
  UiRect& window = Box({0, 0}, {200, 200});
  window.clips = true;
  // The negative margin makes the image twice as wide as its window, so there is something to
  // clip.
  UiRect::Create(window.object, "Wide").Fill({.right = -200}).object.Add<Image>(kRed, Shape{.radius = 80});
  const Sprite topHalf("TopHalf", [] {
    Bitmap bitmap({2, 2});
    // Row 0 of a bitmap is its top, so only the upper half is green.
    bitmap.At(0, 0) = bitmap.At(1, 0) = {0, 255, 0, 255};
    return bitmap;
  });
  Box({400, 0}, {200, 200}).object.Add<Image>(topHalf);
  Box({800, 0}, {200, 200}).object.Add<Label>("<color=#0000FF>■", TextStyle{.size = 150});
  // It lies off the screen, so its bitmap must never be asked for.
  const Sprite unseen("Unseen", [] { return ADD_FAILURE(), Bitmap(); });
  Box({-500, 0}, {200, 200}).object.Add<Image>(unseen);

  const Bitmap shot = app.Capture();
  // Turns the height round, so that points count from the bottom as they do in the layout.
  const auto at = [&shot](int x, int y) { return shot.At(x, shot.size.y - 1 - y); };
  EXPECT_EQ(at(50, 50)[0], 255);
  EXPECT_EQ(at(2, 2)[0], 0) << "the corner is rounded";
  // The image reaches to 200 but its window ends at 100.
  EXPECT_EQ(at(110, 50)[0], 0) << "the rest is clipped";
  EXPECT_GT(at(250, 75)[1], 240);
  EXPECT_LT(at(250, 20)[1], 10);
  EXPECT_EQ(at(450, 50), (Bitmap::Pixel{0, 0, 255, 255}));
}

TEST(MoveClear, TakesTheShortestWayInsideAndOffTheCovers) {
  constexpr Rect kScreen{{0, 0}, {500, 1000}};
  const std::vector<Rect> kColumn{{{440, 500}, {500, 1000}}};
  // A column on each side, and a bar across the top between them.
  const std::vector<Rect> kFrame{{{0, 500}, {60, 1000}}, {{440, 500}, {500, 1000}}, {{60, 900}, {440, 1000}}};
  const struct {
    const char* place;
    Rect rect;
    std::vector<Rect> covers;
    Vec2 move;
  } kCases[] = {
      {"clear already", {{100, 100}, {200, 150}}, kFrame, {0, 0}},
      {"past the right edge", {{450, 100}, {550, 150}}, kColumn, {-50, 0}},
      {"past the bottom edge", {{100, -30}, {200, 20}}, {}, {0, 30}},
      {"over a column", {{420, 700}, {480, 720}}, kColumn, {-40, 0}},
      {"against a column", {{340, 700}, {440, 720}}, kColumn, {0, 0}},
      {"below a column's foot", {{450, 480}, {500, 520}}, kColumn, {0, -20}},
      {"in the corner of the frame", {{40, 880}, {100, 940}}, kFrame, {20, -40}},
      {"taller than the room left", {{100, 100}, {200, 1200}}, kFrame, {0, -100}},
  };
  // Touching edges count as clear: over a column, 40 to the left brings the right edge from 480 to
  // exactly 440. Below its foot, 20 down is shorter than 50 to the left. In the corner, 20 to the
  // right leaves the column and 40 down leaves the bar. What is too tall for the room keeps its
  // lower edge at 0 and reaches out at the top.
  for (const auto& [place, rect, covers, move] : kCases) {
    const Vec2 found = MoveClear(rect, kScreen, covers);
    EXPECT_NEAR(found.x, move.x, 1e-3f) << place;
    EXPECT_NEAR(found.y, move.y, 1e-3f) << place;
  }
}

}  // namespace
}  // namespace velmarin
