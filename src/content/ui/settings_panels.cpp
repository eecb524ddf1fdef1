/*
 * Builds the settings dialog, the feedback form and the note of a new version, and joins their
 * widgets to the components that run them. GameSettingPanel sits on the settings root and gets a
 * reference to each control as it is made; its options and its statistics are two columns in the
 * same popup. Settings and feedback take turns on the screen: each brings the other up, one
 * through `ui`, the other through the root that is passed on to it. The version note belongs to
 * the HUD and shares nothing with the two dialogs but `ui`.
 */
#include "content/ui/settings_panels.h"

#include "content/icons.h"
#include "content/show_while.h"
#include "content/ui/hud.h"
#include "content/ui/main_canvas.h"
#include "control/command.h"
#include "control/player_name.h"
#include "core/build_settings.h"
#include "services/app_update_checker.h"
#include "services/feedback_panel.h"
#include "services/open_url.h"
#include "ui/game_setting_panel.h"
#include "ui/switch.h"
#include "ui/ui_manager.h"
#include "ui/widgets/fps_text.h"
#include "ui/widgets/show_hide_events.h"
#include "ui/widgets/text_background.h"
#include "ui/widgets/verson_text.h"

namespace velmarin {
namespace {

using namespace theme;
using kit::RectOf;

// The most characters that a letter may have. The least, kShortestText, belongs to FeedbackPanel
// and has to stay below this, or no letter could be sent.
constexpr int kLongestFeedback = 200;

Switch& AddSwitch(Object& card, std::string name, std::string caption) {
  Object& row = kit::CaptionedRow(card, std::move(name), std::move(caption));
  RectOf(row).size.y = Control::kMinTouchSize - kTightGap;
  auto& control = row.Add<Switch>();
  control._slider = kit::SwitchTrack(row, "Track");
  // Clear of the track, which would be greyed with its button during each slide.
  control._button = UiRect::Create(control._slider->object, "Button").object.Add<Button>();
  // The sign starts without a sprite; the tick and the cross are handed over with it for the
  // switch's two states.
  control.switchHandle = kit::Icon(control._slider->handle->object, "Sign", {}, 34, palette::kTextFaint);
  control.switchOn = glyphs::Tick();
  control.switchOff = glyphs::Cross();
  return control;
}

// Sets the width alone and leaves the height to the kit, so that buttons with captions of
// different lengths line up. The button is returned for the caller to bind.
AnimatedButton& AddMenuButton(Object& menu, std::string name, std::string caption) {
  constexpr float kHalfWidth = 400;
  AnimatedButton& button = kit::TextButton(menu, std::move(name), std::move(caption), kit::Role::Secondary);
  RectOf(button).size.x = kHalfWidth;
  return button;
}

// Fills the lower part of the options. The first three entries are in each build, while the player
// group and the link depend on BuildSettings and are left out when their text is empty.
void AddMenu(Object& view, GameSettingPanel& panel, UiManager& ui, AppUpdateChecker& updates) {
  const BuildSettings& build = BuildSettings::Current();
  Object& menu = kit::Grid(view, "Menu");
  AddMenuButton(menu, "Statistics", "游戏统计").onClick.Listen([&panel] { panel.ShowStatistics(true); });
  AddMenuButton(menu, "CheckUpdate", "检查更新").onClick.Listen(updates, [&updates] {
    updates.CheckVerson();
  });
  // It takes the settings' place, and gives it back when it closes.
  AddMenuButton(menu, "Feedback", "意见反馈").onClick.Listen(ui, [&ui, &panel] {
    // Read from `ui` at the click and not captured now, because AddFeedbackPanel fills this field
    // only after the menu has been built.
    ui.feedbackPanel->Show();
    panel.object.Hide();
  });
  if (!build.playerGroup.empty()) {
    AddMenuButton(menu, "PlayerGroup", "玩家群").onClick.Listen(PlayerName::OnQQGroupButtonClick);
  }
  // The link is the last entry, so a build without one can leave here. An entry meant for all
  // builds belongs above this line.
  if (build.settingsLink.empty()) return;
  AnimatedButton& button = AddMenuButton(menu, "Link", "游戏主页");
  // The component lives on the button's own object, so the reference that the click handler holds
  // lasts as long as the button.
  auto& link = button.object.Add<OpenUrl>();
  link.url = build.settingsLink;
  button.onClick.Listen([&link] { link.Open(); });
}

void AddOptions(Object& view, GameSettingPanel& panel) {
  Object& switches = kit::Card(view, "Switches");
  panel.bgmSwitch = AddSwitch(switches, "Music", "音乐");
  panel.soundSwitch = AddSwitch(switches, "Sound", "音效");
  panel.highFrameRate = AddSwitch(switches, "HighFrameRate", "高帧率");
  kit::Text(view, "QualityCaption", "画质", kValue);
  Object& quality = kit::Choices(view, "Quality");
  // The panel gets the toggles as a plain list, from low to high, so changing their order here
  // changes what it finds at each index.
  panel.qualityToggles = {kit::Choice(quality, "Low", "流畅"), kit::Choice(quality, "Medium", "均衡"),
                          kit::Choice(quality, "High", "精美")};
  // An empty child of no height, between the quality choices and the menu that AddMenu puts into
  // the same column.
  UiRect::Create(view, "Gap").Tall(0);
}

// One set of rows serves both periods. The labels are handed to the panel to fill, and its isTotal
// decides which of the two headings is seen.
void AddStatistics(Object& view, GameSettingPanel& panel) {
  // Which figures these are, for the button below names the others.
  ShowWhile(kit::Text(view, "AllTime", "累计统计", kHeading).object, [&panel] { return panel.isTotal; });
  ShowWhile(kit::Text(view, "Today", "今日统计", kHeading).object, [&panel] { return !panel.isTotal; });
  Object& figures = kit::Card(view);
  panel.allTimeText = kit::StatRow(figures, "PlayTime", "游戏时长", icons::DailyTask());
  panel.cutDownTreeCountText = kit::StatRow(figures, "Trees", "砍倒树木", icons::Tree());
  panel.woodResCountText = kit::StatRow(figures, "Wood", "获得木材", icons::Wood());
  panel.winBattleCountText = kit::StatRow(figures, "Victories", "战斗胜利", icons::Rank());
  panel.killEnemyCountText = kit::StatRow(figures, "Enemies", "消灭敌人", icons::Attack());
  panel.killPlayArmyCountText = kit::StatRow(figures, "Losses", "损失士兵", icons::Heart());
  panel.adsPlayCount = kit::StatRow(figures, "Videos", "观看视频", icons::Gift());
  Object& buttons = kit::Row(view, "Buttons");
  AddMenuButton(buttons, "Back", "返回").onClick.Listen([&panel] { panel.ShowStatistics(false); });
  // The fields are named after the figures on view and the captions after those they lead to:
  // totalButton reads "see today", dailyButton "see all time".
  panel.totalButton = kit::TextButton(buttons, "Total", "看今日", kit::Role::Primary, glyphs::Swap());
  panel.dailyButton = kit::TextButton(buttons, "Daily", "看累计", kit::Role::Primary, glyphs::Swap());
}

// The console and the frame counter, along the top of the screen.
void AddDeveloperTools(Object& root) {
  Object& tools = kit::Row(root, "DeveloperTools");
  RectOf(tools).Sized({920, 0}).Pin(anchor::kTop, {0, -kGap});
  // The hint shows the form of a command: a verb, a resource and an amount, here "add wood 100".
  tools.Add<Command>().commanInput = kit::Field(tools, "Console", "/增加 木头 100");
  kit::Text(tools, "FrameRate", {}, Outlined(kBodyType)).object.Add<FPSText>();
}

Object& AddSettingsPanel(UiManager& ui, AppUpdateChecker& updates) {
  Object& root = AddPanel(ui, "SettingsPanel");
  auto& panel = root.Add<GameSettingPanel>();
  // Saving hangs on the hiding of the root, not on a close button, so it also covers the Feedback
  // button, which hides the panel directly.
  root.Add<HideEvent>().onHidden.Listen(GameSettingPanel::SaveSetting);
  Object& popup = kit::Dialog(root, "设置");
  panel.defaultPanel = kit::Column(popup, "Options");
  AddOptions(*panel.defaultPanel, panel);
  AddMenu(*panel.defaultPanel, panel, ui, updates);
  panel.gameDataPanel = kit::Column(popup, "Figures");
  AddStatistics(*panel.gameDataPanel, panel);
  kit::Text(popup, "Version", {}, kNote).object.Add<VersonText>();
  if (!BuildSettings::Current().developerTools.empty()) AddDeveloperTools(root);

  hud::AddButton(*ui.islandPanel, hud::Slot::Right, "Settings", icons::Settings(), "设置")
      .onClick.Listen(root, [&root] { root.Show(); });
  return root;
}

void AddFeedbackPanel(UiManager& ui, Object& settings) {
  Object& root = AddPanel(ui, "FeedbackPanel");
  auto& panel = root.Add<FeedbackPanel>();
  Object& popup = kit::Dialog(root, "意见反馈");
  // The dialog makes this button under a fixed name. The listener added here just brings the
  // settings back; it doesn't hide the feedback panel itself.
  popup.At<AnimatedButton>("CloseBtn").onClick.Listen([&settings] { settings.Show(); });
  kit::Text(popup, "Des", "遇到问题或有好点子？写信告诉我们吧");
  // The number in the hint comes from FeedbackPanel's own constant, so the two can't drift apart.
  panel.input = kit::Field(popup, "Input", fmt::format("请写至少 {} 个字", FeedbackPanel::kShortestText), 10);
  panel.input->characterLimit = kLongestFeedback;
  kit::Text(popup, "Note", "信中会附上你的名字和玩家编号", kNote);
  kit::TextButton(popup, "Send", "发送").onClick.Listen([&panel] { panel.SendEmail(); });
  ui.feedbackPanel = root;
}

void AddVersionNote(UiManager& ui) {
  // Then it leaves by itself, rather than lie over the view for good.
  constexpr double kReadingSeconds = 10;
  // Tall enough for a finger, which closes it anywhere.
  constexpr Vec2 kMargin{kGap + kTightGap, kGap};
  Object& note =
      kit::Plate(hud::SlotOf(*ui.islandPanel, hud::Slot::Notices), "VersionNote", palette::kHudGlass).object;
  note.Hide();
  Label& text = kit::Caption(note, "Text", fmt::format("欢迎来到新版本 V{}", App::Options().version),
                             Outlined(kSmallType));
  RectOf(text).Sized({}).Fit().Pin(anchor::kBottomLeft, kMargin);
  RectOf(kit::Icon(note, "Close", glyphs::Cross(), kGap + kTightGap)).Pin(anchor::kRight, {-kGap, 0});
  RectOf(note).Sized({});
  auto& ground = note.Add<TextBackground>();
  ground.text = text;
  ground.backgroundImage = note.Require<Image>();
  // 36 + 48 = 84 across and 24 up: wider than the label's own margin, as the cross at the right
  // edge needs room beside the text.
  ground.offset = kMargin + Vec2(kWideGap, 0);
  // Shared by the tap and the timer. It is a local, so the handler below takes a copy, which still
  // refers to the same note.
  const auto close = [&note] { note.Hide(); };
  note.Add<AnimatedButton>().onClick.Listen(close);
  auto& events = note.Add<ShowHideEvents>();
  // The ten seconds are counted from the showing of the note, not from its building, when it is
  // still hidden.
  events.onShown.Listen([&events, close] { events.After(kReadingSeconds, close); });
  ui.versonUpdateTextPanel = note;
}

}  // namespace

// AddSettingsPanel runs first, being an argument: the feedback panel needs the settings root to
// return to.
void AddSettingsPanels(UiManager& ui, AppUpdateChecker& updates) {
  AddFeedbackPanel(ui, AddSettingsPanel(ui, updates));
  AddVersionNote(ui);
}

}  // namespace velmarin
