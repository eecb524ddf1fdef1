/*
 * Holds the builders of six templates: the reward popup, two descriptions, the task popup, the
 * death dialog and the red point. RegisterPopups files each under the name by which it is asked
 * for. The reward and description builders fill the fields of a component on the root and bind the
 * buttons themselves. The task and death builders bind no clicks, so there the children's names
 * must stay as they are.
 */
#include "content/ui/popups.h"

#include "buildings/treasure_resource_panel.h"
#include "content/icons.h"
#include "content/sounds/sounds.h"
#include "content/ui/glyphs.h"
#include "content/ui/kit.h"
#include "content/ui/resource_lists.h"
#include "content/ui/video_buttons.h"
#include "core/play_sound.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "ui/description_popup.h"
#include "ui/red_point.h"
#include "ui/resource_item_root.h"
#include "ui/widgets/button_enable_delay.h"

namespace velmarin {
namespace {

using kit::RectOf;

// The title is made empty and handed to the panel together with the list, so that one template
// serves for rewards of different kinds.
void BuildReward(Object& root) {
  auto& panel = root.Add<TreasureResourcePanel>();
  Object& popup = kit::Modal(root, {});
  panel.panelTitle = popup.At<Label>("Title");
  panel.resourceRoot = kit::RewardList(popup, "Reward");
  panel.resourceRoot->isHideZero = true;
  // On a well of its own, so that a single thing is set off as well as a row of them.
  panel.resourceRoot->object.Add<Image>(palette::kPaperShade, theme::kWell);
  // The list is a grid with a layout group of its own; the padding keeps the counters off the edge
  // of the well.
  panel.resourceRoot->object.Require<LayoutGroup>().padding = Insets::All(theme::kGap + theme::kTightGap);
  panel.getResourcesButton = kit::TextButton(popup, "GetButton", "收下");
  panel.closeButton = kit::CloseButton(popup);
  // OnCall leaves the coin sound for the panel to start when the reward is collected.
  panel.getItemSound = PlaySound::OnCall(root, sounds::Coins());
  popup.Add<PlaySound>(sounds::Reward());
  // Closing collects too, so that a slip of the finger loses nothing.
  for (const auto& button : {panel.getResourcesButton, panel.closeButton}) {
    button->onClick.Listen([&panel] { panel.OnButtonClick(); });
  }
}

// Builds what the two descriptions share. The picture is returned and not stored, because each of
// them keeps it in a field of its own type.
Image& BuildDescription(DescriptionPopup& description) {
  Object& popup = kit::Modal(description.object, {});
  description.titleText = popup.At<Label>("Title");
  Image& picture = kit::Icon(kit::Card(popup), "Picture", {}, 260);
  description.desText = kit::Text(popup, "Des");
  // Destroys the popup instead of hiding it, as each description is a fresh copy of its template.
  kit::TextButton(popup, "CloseBtn", "知道了").onClick.Listen([&description] { description.DestroySelf(); });
  return picture;
}

void BuildResourceDescription(Object& root) {
  auto& description = root.Add<ResTipsUi>();
  description.resImage = BuildDescription(description);
}

void BuildHumanDescription(Object& root) {
  auto& description = root.Add<HumanTipsUi>();
  description.humanImage = BuildDescription(description);
}

void BuildTaskPanel(Object& root) {
  Object& popup = kit::Modal(root, "任务");
  kit::Text(popup, "TaskIndex", {}, theme::kNote);
  kit::Portrait(popup, "Emblem", icons::Gift(), palette::kUiAmber, 240);
  // Keeps the heading's style and changes only its size.
  kit::Text(popup, "TaskTitle", {}, theme::kHeading).style.size = theme::kTitleType;
  // Narrower than the popup, so that a sentence breaks into lines of a like length.
  RectOf(kit::Text(popup, "TaskDes")).Sized({640, 200});
  kit::TextButton(popup, "CompleteButton", "领取奖励");
  kit::CloseButton(popup, "CloseButton");
}

void BuildDeathDialog(Object& root) {
  Object& popup = kit::Modal(root, "机体损毁");
  kit::Portrait(popup, "Emblem", icons::BrokenRobot(), palette::kUiRed, 280);
  kit::Text(popup, "Des", "机器人需要返回家园岛\n站进修复区，护甲就会慢慢恢复");
  kit::VideoButton(popup, "ResurgenceButton", "满血返回", "Resurgence");
  // It opens under a thumb that may still be tapping, which must not throw the offer away.
  for (AnimatedButton* leave :
       {&kit::TextButton(popup, "BackButton", "返回家园", kit::Role::Secondary), &kit::CloseButton(popup)}) {
    // Both ways of leaving stay disabled for the first second, while the video button works from
    // the start.
    auto& delay = leave->object.Add<ButtonEnableDelay>();
    delay.button = leave;
    delay.delayTime = 1;
  }
}

// A pulsing dot for the top right corner of whatever it is added to. It ignores the layout there,
// so that it does not push its neighbours aside.
void BuildRedPoint(Object& root) {
  static const AnimationGraph pulse([](AnimationGraph& states) {
    // Swells to 1.25 by 0.24 s, is back to its size at 0.54 s and rests for the remaining 0.66 s
    // of each round.
    states.Add("Pulse", 1.2f).Scale("", {{0, kOne}, {0.2f, Vec3(1.25f)}, {0.45f, kOne}}).Loop();
  });
  // The middle lies 16 inside the corner on both axes. With a radius of 22, the dot juts out by 6.
  root.Add<UiRect>().Sized(Vec2(44)).CenterOn(anchor::kTopRight, Vec2(-16)).IgnoreLayout();
  Shape dot = theme::Glossy(palette::kRed);
  dot.border = 5;
  root.Add<Image>(kWhite, dot);
  root.Add<Animator>(pulse, Clock::Real);
  root.Add<RedPoint>();
}

}  // namespace

// Must run before any of these names is asked for.
void RegisterPopups() {
  Assets::RegisterTemplate("TreasureResourcePanel", BuildReward);
  Assets::RegisterTemplate("ResTipsUi", BuildResourceDescription);
  Assets::RegisterTemplate("HumanTipsUi", BuildHumanDescription);
  Assets::RegisterTemplate("TaskPanel", BuildTaskPanel);
  Assets::RegisterTemplate("DieUi", BuildDeathDialog);
  Assets::RegisterTemplate("RedPoint", BuildRedPoint);
}

}  // namespace velmarin
