/*
 * Builds the hidden rank panel, hands its parts to RankPanel and puts the button that opens it on
 * the HUD. One column layout serves the headings, the recycled rows of the list and the player's
 * own row, so that the three line up. The close button and the close-all message both just hide
 * the root, and the hide event then runs the panel's OnClose. The canvas must be built first, as
 * the panel goes into its "Panels" layer and the button into `ui.islandPanel`.
 */
#include "content/ui/leaderboard_panel.h"

#include "content/icons.h"
#include "content/sounds/sounds.h"
#include "content/ui/hud.h"
#include "content/ui/main_canvas.h"
#include "control/game_control.h"
#include "core/messages/global_message_event_receiver.h"
#include "core/messages/messages.h"
#include "core/play_sound.h"
#include "services/leader_board.h"
#include "services/rank_panel.h"
#include "services/rank_recyclable_scroller.h"
#include "ui/ui_manager.h"
#include "ui/widgets/rect_full_screen.h"
#include "ui/widgets/show_hide_events.h"

namespace velmarin {
namespace {

using namespace theme;
using kit::RectOf;

constexpr float kRowHeight = 104;
constexpr float kPlaceWidth = 170;
constexpr float kScoreWidth = 200;
constexpr float kRowPitch = kRowHeight + kTightGap;
// The last row is cut and fades into the paper, which shows that the list scrolls.
constexpr float kListHeight = 7.5f * kRowPitch;
constexpr float kFadeHeight = kRowPitch;

// Refers to labels that live in the row, and serves only to pass them on while the row is being
// built.
struct Columns {
  Label& place;
  Label& name;
  Label& score;
};

// Place and score have fixed widths, and the name gets what lies between: from 170 at the left to
// 200 and a wide gap short of the right. A width changed here moves the headings and the rows
// together.
Columns AddColumns(Object& row, TextStyle style) {
  Label& place = kit::Caption(row, "Place", {}, style);
  Label& name = kit::Caption(row, "Name", {}, Aligned(style, anchor::kLeft),
                             {.left = kPlaceWidth, .right = kScoreWidth + kWideGap});
  Label& score = kit::Caption(row, "Score", {}, Aligned(style, anchor::kRight));
  RectOf(place).Sized({kPlaceWidth, kTitleType}).Pin(anchor::kLeft);
  RectOf(score).Sized({kScoreWidth, kTitleType}).Pin(anchor::kRight, {-kGap - kTightGap, 0});
  return {place, name, score};
}

// Fills one row, both for the list's template and for the player's own row below the list; the two
// differ only in colour, shape and text style.
RankCell& BuildCell(Object& row, Color color, Shape shape, TextStyle style) {
  row.GetOrAdd<UiRect>().Tall(kRowHeight);
  row.Add<Image>(color, shape);
  auto& cell = row.Add<RankCell>();
  cell.rankImage = kit::Icon(row, "Medal", {}, kRowHeight);
  // Half of 170 puts the medal's middle 85 from the left edge, which is also the middle of the
  // place label.
  RectOf(*cell.rankImage).CenterOn(anchor::kLeft, {kPlaceWidth / 2, 0});
  cell.first = icons::GoldMedal();
  cell.second = icons::SilverMedal();
  cell.third = icons::BronzeMedal();
  const Columns columns = AddColumns(row, style);
  cell.rankText = columns.place;
  cell.nameText = columns.name;
  cell.scoreText = columns.score;
  columns.name.isPlain = true;
  return cell;
}

void AddList(Object& popup, RankPanel& panel) {
  const Columns heads = AddColumns(UiRect::Create(popup, "Heads").Tall(kBodyType).object, kNote);
  heads.place.text = "名次";
  heads.name.text = "玩家";
  // The score heading gets no text here but is handed to the panel, which switches between boards.
  panel.valueNameText = heads.score;

  Object& board = UiRect::Create(popup, "Board").Tall(kListHeight).object;
  auto& list = UiRect::Create(board, "List").object.Add<RecyclingList>();
  list.cellTemplate =
      Template("RankCell", [](Object& row) { BuildCell(row, palette::kPaperShade, kWell, kValue); });
  list.rowHeight = kRowHeight;
  list.spacing = kTightGap;
  // A blank end as tall as the fade lets the last row be scrolled up clear of it.
  list.endPadding = kFadeHeight;
  panel.rankRecyclableScroller = list.object.Add<RankRecyclableScroller>();
  // Made after the list, so that it is drawn over the rows, running from clear at its top to paper
  // at its bottom.
  UiRect::Create(board, "Fade")
      .Tall(kFadeHeight)
      .Pin(anchor::kBottom)
      .object.Add<Image>(palette::kPaper, Shape{.top = kWhite.WithAlpha(0)});
  panel.Loading = kit::Spinner(board, "Loading", palette::kUiTeal);

  panel.emptyNote = RectOf(kit::Column(board, "Empty")).Pin(anchor::kCenter).object;
  kit::Icon(*panel.emptyNote, "Icon", icons::Rank(), 220);
  kit::Text(*panel.emptyNote, "Text", "暂时没有排名\n请稍后再来看看").style.color = palette::kTextFaint;
}

// One glyph serves both arrows, turned by 90 or -90 degrees. The handler is a plain function
// pointer, so it can capture no panel.
void AddArrow(Object& row, std::string name, float turn, void (*onClick)()) {
  AnimatedButton& button = kit::IconButton(row, std::move(name), glyphs::Pointer());
  button.object.At("Icon").SetLocalRotation(Euler(0, 0, turn));
  button.overrideButtonSound = PlaySound::OnCall(button.object, sounds::Switch());
  button.onClick.Listen(onClick);
}

}  // namespace

void AddRankPanel(UiManager& ui, GameControl& control, LeaderBoard& boards) {
  Object& root = AddPanel(ui, "RankPanel");
  auto& panel = root.Add<RankPanel>();
  Object& popup = kit::Modal(root, "排行榜");
  Object& chooser = kit::Row(popup, "Boards");
  AddArrow(chooser, "Previous", 90, RankPanel::OnLeftButtonClick);
  panel.desText = kit::Text(chooser, "Des", {}, Wrapping(kHeading));
  AddArrow(chooser, "Next", -90, RankPanel::OnRightButtonClick);
  AddList(popup, panel);
  panel.selfRank = BuildCell(popup.AddChild("Self"), kWhite, Chunky(palette::kUiTeal, kWell.radius),
                             Outlined(kBodyType, EdgeOf(palette::kUiTeal)));

  // The close button lies in front of the shield.
  panel.stopTouch = UiRect::Create(popup, "Shield").IgnoreLayout().object.Add<Image>();
  // The shield takes no place in the popup's layout. Made after the arrows and the rows, it covers
  // them.
  panel.stopTouch->object.Add<RectFullScreen>();
  const auto close = [&root] { root.Hide(); };
  kit::CloseButton(popup).onClick.Listen(close);
  root.Add<GlobalMessageEventReceiver>().On(messages::kCloseAllPanel, close);
  // Tied to the hiding itself and not to the close button, so that OnClose also runs when the
  // message closes the panel.
  root.Add<HideEvent>().onHidden.Listen([&panel] { panel.OnClose(); });
  ui.rankPanel = panel;

  boards.onTreeCutDownRank.Listen(control, GameControl::SetCutDownRankUI);
  boards.onTowerRank.Listen(control, GameControl::SetTowerRankUI);
  hud::AddButton(*ui.islandPanel, hud::Slot::Right, "Rank", icons::Rank(), "排行")
      .onClick.Listen(control, [&control] { control.OpenMainRankPanel(); });
}

}  // namespace velmarin
