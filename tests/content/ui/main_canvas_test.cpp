/*
 * Lays out the main canvas at several screen sizes and measures the rectangles that result, then
 * plays through the resource bar and a blocking tip. The fixture builds the interface around a
 * controller that stays dormant. FillHud packs the HUD and returns its parts, which the layout
 * tests compare after each app.Resize. Rectangles are in screen pixels, while sizes from a text
 * layout or a style have to be multiplied by Canvas::Scale first.
 */
#include "content/ui/main_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "buildings/barrack_panel.h"
#include "content/battle/barracks_dialog.h"
#include "content/ui/hud.h"
#include "content/ui/kit.h"
#include "content/ui/video_buttons.h"
#include "content/ui/widgets.h"
#include "control/game_control.h"
#include "engine/assets/assets.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_fixture.h"
#include "services/ads/ads_button.h"
#include "ui/battle/human_image_item.h"
#include "ui/little_float_text.h"
#include "ui/resource_item_root.h"
#include "ui/ui_manager.h"
#include "ui/world_widget_room.h"

namespace velmarin {
namespace {

// Three shapes, from 3:4 over 9:16 to 3:7, so both a squat and a tall screen are covered.
const std::array kScreens{Vec2Int(720, 960), Vec2Int(540, 960), Vec2Int(540, 1260)};

// The rectangles of a part and of all that is shown of it: its captions, marks and counters too.
std::vector<Rect> PiecesOf(const Object& part) {
  std::vector<Rect> pieces{kit::RectOf(part).ScreenRect()};
  for (const Object* child : part.Children()) {
    // A hidden child drops out with all below it, even parts that are shown in themselves.
    if (!child->IsShown() || !child->Get<UiRect>()) continue;
    std::ranges::copy(PiecesOf(*child), std::back_inserter(pieces));
  }
  return pieces;
}

bool AreApart(const Object& one, const Object& other) {
  // Frames may be clear of each other while a caption hangs across, so each piece of one meets
  // each piece of the other: 3 against 4 make 12 pairs.
  return std::ranges::all_of(PiecesOf(one), [&other](const Rect& piece) {
    return std::ranges::all_of(PiecesOf(other),
                               [&piece](const Rect& another) { return piece.Within(another).IsEmpty(); });
  });
}

// The controller stays hidden, so that the interface runs without an island.
class MainCanvas : public UiFixture {
 protected:
  static GameControl& DormantControl() {
    Object& holder = Object::Create("Control");
    holder.Hide();
    return holder.Add<GameControl>();
  }

  // Members are initialised in the order they are declared, and ui is built from control, so
  // control has to stay first.
  GameControl& control = DormantControl();
  UiManager& ui = BuildMainCanvas(Object::Create("Scene"), control);
};

// The island's HUD with every slot full; its parts, the joystick's touch area first.
std::vector<Object*> FillHud(UiManager& ui, const GameControl& control) {
  const Object& layer = *ui.islandPanel;
  // Its first use free, and with its cover up, as in a cool-down.
  const AdsButton& video = hud::AddVideoButton(layer, hud::Slot::Right, "Video", {}, "雇伐木工", {});
  video.adsFreeButton->object.Show();
  video.adsWaitUi->Show();
  // A slot is filled up to its capacity, whatever is in it already: the video button takes one of
  // the six places on the right.
  for (const auto& [slot, capacity] :
       {std::pair{hud::Slot::Left, 6}, {hud::Slot::Right, 6}, {hud::Slot::Thumb, 4}}) {
    while (hud::SlotOf(layer, slot).ChildCount() < capacity) hud::AddButton(layer, slot, "More", {}, "更多");
  }
  hud::AddStatusLine(layer, "Mood", {});
  kit::TextButton(hud::SlotOf(layer, hud::Slot::Action), "Enter", "进入");
  for (int kind = 0; kind < 16; ++kind)
    ui.GameResources->counterTemplate.Instantiate(ui.GameResources->object);

  // The joystick must stay in front: the loop below skips it by that place, and a test swaps that
  // entry for the ring.
  std::vector<Object*> parts{&control.joystick->object, &hud::SlotOf(layer, hud::Slot::Player)};
  for (const Object* slot : layer.At("Safe").Children()) {
    if (slot == parts.front()) continue;
    for (Object* part : slot->Children()) parts.push_back(part);
  }
  return parts;
}

TEST_F(MainCanvas, AFullHudOverlapsNowhereOnAnyScreen) {
  const std::vector<Object*> parts = FillHud(ui, control);
  const Object& layer = *ui.islandPanel;
  const AdsButton& video = *hud::SlotOf(layer, hud::Slot::Right).At("Video").Get<AdsButton>();
  const Object& notices = hud::SlotOf(layer, hud::Slot::Notices);
  for (const Vec2Int& screen : kScreens) {
    app.Resize(screen);
    for (const Object* part : parts) {
      const Rect area = kit::RectOf(*part).ScreenRect();
      // Clipping to the screen changes the size of anything that sticks out: a part 100 wide with
      // 10 past the edge comes back 90 wide.
      EXPECT_EQ(area.Within({{}, screen}).Size(), area.Size()) << part->Path();
      for (const Object* other : parts) {
        EXPECT_TRUE(other == part || area.Within(kit::RectOf(*other).ScreenRect()).IsEmpty())
            << part->Path() << " and " << other->Path();
      }
    }
    // Nor do the captions and marks that hang off the side buttons meet the resources.
    for (const hud::Slot side : {hud::Slot::Left, hud::Slot::Right}) {
      EXPECT_TRUE(AreApart(notices, hud::SlotOf(layer, side))) << "on " << screen.x << " by " << screen.y;
    }
    const Rect cover = kit::RectOf(*video.adsWaitUi).ScreenRect();
    EXPECT_EQ(cover.Within(kit::RectOf(video.object.At("Icon")).ScreenRect()).Size(), cover.Size())
        << "the caption below the icon stays whole";
  }
}

// Hung from the middle of each part of the HUD, from the corners of the screen and from its middle.
TEST_F(MainCanvas, AWidgetOverTheWorldKeepsInsideTheScreenAndOffTheHudOnAnyScreen) {
  std::vector<Object*> parts = FillHud(ui, control);
  // Only the ring of the joystick is seen.
  parts.front() = &control.joystick->object.At("Ring");
  // As large as the treasure miner's bubble, and hung by its foot.
  UiRect& widget =
      UiRect::Create(ui.worldWidgetRoom->object, "Bubble").Sized({330, 142}).Pin(anchor::kBottom);
  const auto& fade = widget.object.GetOrAdd<FadeGroup>();
  for (const Vec2Int& screen : kScreens) {
    app.Resize(screen);
    const Vec2 size(screen);
    std::vector<std::pair<std::string, Vec2>> points{{"the middle", size / 2.0f},
                                                     {"the bottom left", {}},
                                                     {"the top right", size},
                                                     {"the right edge", {size.x, size.y / 2}}};
    // The centre of a HUD part is the hardest wish, since the widget has to be moved off that very
    // part.
    for (const Object* part : parts)
      points.emplace_back(part->Path(), kit::RectOf(*part).ScreenRect().Center());
    for (const auto& [from, point] : points) {
      WorldWidgetRoom::Place(widget, point);
      const Rect area = widget.ScreenRect();
      const std::string where = fmt::format("from {} on {} by {}", from, screen.x, screen.y);
      EXPECT_EQ(area.Within({{}, size}).Size(), area.Size()) << where;
      for (const Object* part : parts) {
        EXPECT_TRUE(area.Within(kit::RectOf(*part).ScreenRect()).IsEmpty()) << part->Path() << " " << where;
      }
    }
    // Moving must be the exception: at a free point the widget stays exactly there and fully
    // opaque, even after the many moves before.
    WorldWidgetRoom::Place(widget, size / 2.0f);
    EXPECT_EQ(widget.ScreenPosition(), size / 2.0f) << "in the open it hangs where it belongs";
    EXPECT_EQ(fade.alpha, 1);
  }
}

TEST_F(MainCanvas, BannersKeepClearOfTheNoticesAndTheSideColumnsOnAnyScreen) {
  ui.ShowFloatText("树木变得更健壮了");
  ui.ShowIslandLevelWarrning();
  Wait(0.5);
  // A banner still growing would cover less than it does later, and the overlap checks would prove
  // too little.
  EXPECT_EQ(ui.islandLevelWarrning->LocalScale(), kOne) << "it has finished popping in";
  const Object& layer = *ui.islandPanel;
  Object& notices = hud::SlotOf(layer, hud::Slot::Notices);
  // As the version's note and a farm's growth stand under the resources.
  for (const char* note : {"Version", "Growth"})
    kit::RectOf(kit::Plate(notices, note, kWhite)).Sized({600, 64});
  hud::AddVideoButton(layer, hud::Slot::Right, "Video", {}, "雇伐木工", {}).adsFreeButton->object.Show();
  for (const hud::Slot side : {hud::Slot::Left, hud::Slot::Right}) {
    while (hud::SlotOf(layer, side).ChildCount() < 6) hud::AddButton(layer, side, "More", {}, "更多");
  }
  std::vector<Object*> parts = notices.Children();
  for (const hud::Slot side : {hud::Slot::Left, hud::Slot::Right}) parts.push_back(&hud::SlotOf(layer, side));
  for (const Vec2Int& screen : kScreens) {
    app.Resize(screen);
    for (const Object* banner : {ui.floatText->object.Parent(), ui.islandLevelWarrning.Get()}) {
      for (const Object* part : parts) {
        EXPECT_TRUE(AreApart(*banner, *part))
            << banner->name << " over " << part->Path() << " on " << screen.x << " by " << screen.y;
      }
    }
  }
}

TEST_F(MainCanvas, FloatTextsStayWholeInFrontOfAnOpenPanelAndMessagesRiseClearOfIt) {
  // Spawn finds LittleFloatText by its key, so the widgets have to be registered first.
  RegisterWidgets();
  Object& root = AddPanel(ui, "Smelter");
  Object& popup = kit::Dialog(root, "冶炼厂");
  kit::TextButton(popup, "Change", "更换矿石");
  kit::RectOf(kit::Card(popup)).Tall(480);
  root.Show();
  for (const Vec2Int& screen : kScreens) {
    app.Resize(screen);
    const std::string where = fmt::format("on {} by {}", screen.x, screen.y);
    ui.ShowFloatText("建筑已修复");
    Object& message = *Assets::Spawn("LittleFloatText", ui.littleFloatTextRoot);
    message.Require<LittleFloatText>().Init("炉火重新燃起来了");
    Wait(0.3);
    const Rect panel = kit::RectOf(popup).ShownScreenRect();
    const Object& pill = message.At("Pill");
    // The 0.3 seconds already waited count, so the checks fall at 0.3, 0.5 and so on up to 1.9
    // seconds: nine looks at the message on its way up.
    for (double rising = 0.3; rising < 2; rising += 0.2) {
      const Rect shown = kit::RectOf(pill).ShownScreenRect();
      EXPECT_TRUE(shown.Within(panel).IsEmpty()) << "after " << rising << " s " << where;
      EXPECT_EQ(shown.Within({{}, Vec2(screen)}).Size(), shown.Size())
          << "after " << rising << " s " << where;
      Wait(0.2);
    }
    // Drawn after all of the panel, so that nothing of it cuts into them.
    const std::vector<VisibleWidget> widgets = Canvas::VisibleWidgets();
    // Gives the places of a part's widgets in drawing order, lowest first, so front() and back()
    // are the first and the last drawn.
    const auto drawnAt = [&widgets](const Object& part) {
      std::vector<std::ptrdiff_t> places;
      for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (widgets[i].object->IsWithin(part)) places.push_back(static_cast<std::ptrdiff_t>(i));
      }
      return places;
    };
    const std::vector<std::ptrdiff_t> panelParts = drawnAt(root);
    const std::vector<std::ptrdiff_t> bannerParts = drawnAt(*ui.floatText->object.Parent());
    ASSERT_FALSE(panelParts.empty() || bannerParts.empty());
    // Panel widgets at 4, 5 and 9 with a banner from 10 on pass; one panel widget at 11 would
    // fail.
    EXPECT_LT(panelParts.back(), bannerParts.front()) << where;
  }
}

TEST_F(MainCanvas, AnArmyOfSixDigitsStaysInItsPills) {
  AddBarrackPanel(ui);
  const std::vector<Ref<HumanImageItem>>& army = ui.barrackPanel->Require<BarrackPanel>().allHumenCount;
  const std::array counts{"123456", "999999", "888888", "100000"};
  for (std::size_t i = 0; i < army.size(); ++i) army[i]->countText->text = counts.at(i);
  for (const Vec2Int& screen : kScreens) {
    app.Resize(screen);
    for (const Ref<HumanImageItem>& counter : army) {
      const Label& count = *counter->countText;
      const Rect pill = kit::RectOf(*count.object.Parent()).ScreenRect();
      const UiRect& room = kit::RectOf(count.object);
      const TextLayout& layout = count.LayoutIn(room.ResolvedSize());
      // The pill's round ends leave it narrower at the top and the bottom of the figures.
      const float radius = pill.Size().y / 2;
      const float half = layout.Size() / 2 * Canvas::Scale();
      // At a height of half above the middle, the round end has drawn in by radius minus the root:
      // with radius 20 and half 12 that is 20 - 16 = 4 pixels. The outline is added because it
      // reaches past the letters. Figures taller than the pill make the root NaN, and both
      // comparisons below then fail.
      const float inset =
          radius - std::sqrt(radius * radius - half * half) + count.style.outline * Canvas::Scale();
      // The layout counts from the left edge of the label's room in unscaled units, so the first
      // pen position is scaled before it is added.
      const float left = room.ScreenRect().min.x + layout.Letters().front().pen.x * Canvas::Scale();
      const float right = room.ScreenRect().min.x + layout.End().x * Canvas::Scale();
      EXPECT_GE(left, pill.min.x + inset) << count.text << " on " << screen.x << " by " << screen.y;
      EXPECT_LE(right, pill.max.x - inset) << count.text << " on " << screen.x << " by " << screen.y;
    }
  }
}

TEST_F(MainCanvas, OnlyWoodStaysOnTheResourceBar) {
  const ResourceItemUI& wood = ui.GameResources->SetResourceUiCount(ResourcesType::Wood, 5);
  const ResourceItemUI& egg = ui.GameResources->SetResourceUiCount(ResourcesType::Egg, 1);
  ui.GameResources->HideAll();
  ui.GameResources->SetResourceUiCount(ResourcesType::Wood, 8).SetAddCount(3);
  // Each change has to restart the time until the counter hides. It is up 3 seconds after either
  // change and gone 5 seconds after the last; without a restart it would be gone 5 seconds after
  // the first, before the second check at 6.
  for (int count = 2; count < 4; ++count) {
    ui.GameResources->SetResourceUiCount(ResourcesType::Egg, count);
    Wait(3);
    EXPECT_TRUE(egg.object.IsShown()) << "a change keeps it up";
  }
  Wait(2);
  EXPECT_FALSE(egg.object.IsShown());
  EXPECT_TRUE(wood.object.IsShown());
  EXPECT_EQ(wood.addText->text, "");
}

TEST_F(MainCanvas, ATipBlocksTheHudUntilATapClosesItUnderItsOwnPause) {
  RegisterWidgets();
  // Pushes the stick to its upper edge and tells whether the push arrived. The release comes
  // before the answer, so that no touch is left over for the next call.
  const auto steers = [this] {
    const Vec2 point = control.joystick->ScreenPointOf({0, 1});
    Touch(PointerPhase::Press, point);
    const bool isPushed = control.joystick->Vertical() > 0;
    Touch(PointerPhase::Release, point);
    return isPushed;
  };
  ui.ShowTips("你好", {}, {}, true);
  // The tip pauses the game, yet its own popping in has to run on during the pause.
  Wait(0.5);
  EXPECT_FALSE(steers());
  const UiRect& close = ui.tipsRoot->At<UiRect>("TipsUi/Popup/CloseBtn");
  EXPECT_EQ(close.ScreenRect().Size(), close.ResolvedSize() * Canvas::Scale())
      << "it has finished popping in";
  Tap(close.ScreenRect().Center());
  EXPECT_TRUE(steers());
  // Closing the tip must also give back the time that it had stopped.
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace velmarin
