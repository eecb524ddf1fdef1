/*
 * Lays out the barracks' dialog and wires its buttons to the BarrackPanel on the root. The army's
 * portraits stay at the top of the popup, and below them come three views: an overview, one for
 * levelling up and one for recruiting. The overview's buttons lead to the other two, and each of
 * those has a button back. The code here fills the panel's references and leaves texts, counts and
 * prices empty; the panel's own methods do the work when a button is pressed. The handlers hold
 * plain references to the panel, so they rely on it living as long as its buttons.
 */
#include "content/battle/barracks_dialog.h"

#include "buildings/barrack_panel.h"
#include "content/icons.h"
#include "content/sounds/sounds.h"
#include "content/ui/main_canvas.h"
#include "content/ui/resource_lists.h"
#include "content/ui/video_buttons.h"
#include "core/messages/global_message_event_receiver.h"
#include "core/play_sound.h"
#include "ui/battle/human_image_item.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

using namespace theme;
using kit::RectOf;
using kit::Role;

constexpr HumanType kSoldiers[] = {HumanType::Archer, HumanType::Bomberman, HumanType::Guard,
                                   HumanType::Swordsman};
constexpr int kNewOffersPerDay = 5;
constexpr float kCostsWidth = 600;

// A card with a caption over a row, which it returns.
Object& AddRanks(Object& parent, std::string name, std::string caption) {
  // What is returned is the row inside the card, not the card itself, so portraits added to it
  // line up under the caption.
  Object& card = kit::Card(parent, std::move(name));
  kit::Text(card, "Caption", std::move(caption), kNote);
  return kit::Row(card, "Ranks", kTightGap);
}

// Portrait and count start out empty, and the item keeps references to both so that they can be
// filled later. The colour tells the groups apart: blue for the army, green for those on offer.
HumanImageItem& AddPortrait(Object& row, std::string name, Color color) {
  Object& column = kit::Column(row, std::move(name), 0);
  Image& portrait = kit::Icon(column, "Portrait", {}, 156);
  Object& pill = RectOf(kit::Plate(column, "Count", kWhite, Glossy(color))).Sized({136, 56}).object;
  auto& item = column.Add<HumanImageItem>();
  item.humanImage = portrait;
  // Clear of the pill's round ends, so that a long count shrinks inside it.
  item.countText =
      kit::Caption(pill, "Text", {}, Outlined(kBodyType, EdgeOf(color)), Insets::Sides(kTightGap));
  return item;
}

void AddBackButton(Object& view, BarrackPanel& panel) {
  AnimatedButton& back = kit::IconButton(view, "BackBtn", glyphs::Arrow());
  back.object.At("Icon").SetLocalRotation(Euler(0, 0, 90));
  // The overview is looked up at the press, not when the button is made, so `defalut` has to be
  // set by then. AddOverview does that.
  back.onClick.Listen([&panel] { panel.ShowView(*panel.defalut); });
}

void AddOverview(Object& popup, BarrackPanel& panel) {
  Object& view = kit::Column(popup, "Overview");
  panel.defalut = view;
  panel.levelText = kit::Text(view, "Level", {}, kHeading);
  kit::Text(view, "Note", "每小时都有新的士兵前来应征\n友善值越高，可招募的人越多", kNote);
  Object& buttons = kit::Row(view, "Buttons");
  // The price is filled in at each visit to the view, since the one for the next level changes
  // with the level reached.
  kit::TextButton(buttons, "LevelUpViewBtn", "升级", Role::Secondary, icons::Hammer())
      .onClick.Listen([&panel] {
        panel.ShowView(*panel.levelUp);
        panel.SetResources();
      });
  kit::TextButton(buttons, "RecruitViewBtn", "招募", Role::Primary, icons::Attack()).onClick.Listen([&panel] {
    panel.ShowView(*panel.recruit);
  });
}

void AddLevelUpView(Object& popup, BarrackPanel& panel) {
  Object& view = kit::Column(popup, "LevelUp");
  panel.levelUp = view;
  panel.levelText1 = kit::Text(view, "Level", {}, kHeading);
  kit::Text(view, "Note", "等级越高，每次前来应征的士兵越多", kNote);
  // The panel gets the label's object rather than the label: the text is fixed, and just its
  // showing is left to switch.
  panel.maxLevel = kit::Text(view, "MaxLevel", "已达最高等级", kValue).object;
  panel.resourceRoot = kit::CostList(view, "Cost");
  // Narrow enough for the four costs to stand two by two.
  RectOf(*panel.resourceRoot).Sized({kCostsWidth, 0});
  Object& buttons = kit::Row(view, "Buttons");
  AddBackButton(buttons, panel);
  panel.addLevelButton = kit::TextButton(buttons, "AddLevelBtn", "升级");
  panel.addLevelButton->onClick.Listen([&panel] { panel.OnAddLevelButtonClick(); });
}

void AddRecruitView(Object& popup, BarrackPanel& panel) {
  Object& view = kit::Column(popup, "Recruit");
  panel.recruit = view;
  Object& offer = AddRanks(view, "Offer", "前来应征");
  // The panel's own array sets how many portraits there are. Their kind stays unset here, unlike
  // in the army's row, because the offer changes.
  for (std::size_t i = 0; i < panel.recruitHumenItems.size(); ++i) {
    panel.recruitHumenItems[i] = AddPortrait(offer, fmt::format("Offer{}", i), palette::kUiGreen);
  }
  panel.recruitTimeSlider = kit::Bar(view, "NextOffer", palette::kUiAmber);
  panel.recruitTimeText = kit::BarText(*panel.recruitTimeSlider);
  Object& price = kit::Row(view, "Price", 0);
  kit::Text(price, "Caption", "全部招募需要", kValue);
  panel.cropItemUi = kit::CostTile(price, "Crop");

  Object& buttons = kit::Row(view, "Buttons", kTightGap);
  AddBackButton(buttons, panel);
  // New offers hang on the event of a played video, not on the click, so pressing the button alone
  // brings none.
  kit::LimitPerDay(kit::VideoButton(buttons, "RefreshBtn", "换一批", "Recruit"), kNewOffersPerDay)
      .onPlayedAds.Listen([&panel] { panel.OnRefreshButtonClick(); });
  panel.getHumanButton = kit::TextButton(buttons, "RecruitBtn", "招募");
  // Only the width is changed, to fit three buttons in the row; the height stays as the kit made
  // it.
  RectOf(*panel.getHumanButton).size.x = 280;
  panel.getHumanButton->onClick.Listen([&panel] { panel.OnGetHumemButtonClick(); });
}

}  // namespace

void AddBarrackPanel(UiManager& ui) {
  Object& root = AddPanel(ui, "BarrackPanel");
  ui.barrackPanel = root;
  Object& popup = kit::Dialog(root, "兵营");
  auto& panel = root.Add<BarrackPanel>();
  panel.recruitSound = PlaySound::OnCall(root, sounds::Recruit());
  // The message hides the whole root, so the popup goes with whichever view is open.
  root.Add<GlobalMessageEventReceiver>().On(messages::kCloseAllPanel, [&root] { root.Hide(); });

  Object& army = AddRanks(popup, "Army", "我的军队");
  for (const HumanType kind : kSoldiers) {
    HumanImageItem& counter = AddPortrait(army, std::string(NameOf(kind)), palette::kUiBlue);
    // Each counter is tied to one kind of soldier, in the order of `kSoldiers`. A kind that is
    // added there gets its portrait without further changes here.
    counter.humanType = kind;
    panel.allHumenCount.emplace_back(counter);
  }
  AddOverview(popup, panel);
  AddLevelUpView(popup, panel);
  AddRecruitView(popup, panel);
}

}  // namespace velmarin
