/*
 * Shows a HUD button while the robot is in a zone that offers one, and builds the ring and the
 * arrow that mark places on the ground. Entering a zone enables its NearbyButton, which then
 * checks every frame whether its offer holds and whether it is the nearest of its name, and makes
 * or withdraws the button accordingly. The zones know of each other through one list per run. The
 * first button made also gives the HUD's Action slot a ClearOfRobot, which moves the whole row out
 * of the robot's way.
 */
#include "content/ui/nearby.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "actors/robot/robot.h"
#include "content/models/robot.h"
#include "content/palette.h"
#include "content/ui/hud.h"
#include "content/ui/kit.h"
#include "control/game_control.h"
#include "core/game_tools.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/per_run.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"
#include "engine/ui/ui_rect.h"
#include "ui/guide_dirrection_arrow.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

// A ring about one unit across: the dashes reach 0.49 + 0.009 from the middle. Round the circle,
// 28 of them come every 0.11, and each is 0.07 long, which leaves gaps of about 0.04.
Mesh DashedRing() {
  return Model("DashedRing", [](MeshBuilder& m) {
    constexpr int kDashes = 28;
    m.Box({0.07f, 0.02f, 0.018f}, kWhite).At(0, 0, 0.49f).Radial(kDashes);
  });
}

Mesh GroundArrow() {
  return Model("GroundArrow", [](MeshBuilder& m) {
    // The tip is at (0, 1). The head is 1.9 wide and the shaft 0.8, both even about x = 0.
    const std::vector<Vec2> outline{{0, 1},         {0.95f, -0.1f}, {0.4f, -0.1f},  {0.4f, -0.9f},
                                    {-0.4f, -0.9f}, {-0.4f, -0.1f}, {-0.95f, -0.1f}};
    m.Extrude(outline, 0.3f, palette::kOrange, 0.08f).Top(palette::kYellow).Glow(0.55f);
  });
}

// The row of buttons stands below the robot, near the thumbs. Where the camera brings the robot down onto it,
// as it does at the foot of the great tower, the row goes over the robot's head instead: at once while it is
// empty, and with a glide while it shows a button.
class ClearOfRobot final : public Component {
 public:
  // Takes the row's offset at this moment as its resting place, so it must be added before
  // anything has moved the row, and only once.
  explicit ClearOfRobot(UiRect& row) : row_(row), rest_(row.offset.y) {}

 private:
  void OnAfterFrame() override {
    const Robot* robot = Game().playerRobot.Get();
    if (!robot || !robot->head) return;
    const UiRect& area = object.Parent()->Require<UiRect>();
    const auto heightOf = [&](Vec3 point) {
      return area.ScreenToLocal(Vec2(GameTools::UiWorldToScreenPoint(point))).y;
    };
    // Feet and top are measured in the parent's own units, so that they can be compared with the
    // row's offset.
    const float feet = heightOf(robot->object.Position());
    const float top = heightOf(robot->head->PointToWorld(models::RobotFrame::kWeaponMount));
    // Tests the robot against the resting place, not against where the row is now; otherwise a row
    // that had moved away would find itself clear and come straight back. With a rest of 100, a
    // height of 120 and a gap of 20, feet below 240 and a top above 80 count as covering, and a
    // top of 300 sends the row to 320.
    const bool covers = feet < rest_ + row_.ResolvedSize().y + theme::kGap && top > rest_ - theme::kGap;
    const float goal = covers ? top + theme::kGap : rest_;
    bool isEmpty = true;
    for (int i = 0; i < object.ChildCount(); ++i) isEmpty = isEmpty && !object.Child(i).IsShown();
    // At 60 frames a second each frame covers 12 / 60, a fifth of the way left. The cap at 1 keeps
    // a long frame from overshooting the goal.
    row_.offset.y =
        isEmpty ? goal : Lerp(row_.offset.y, goal, std::min(1.0f, kGlideRate * Time::RealDelta()));
  }

  static constexpr float kGlideRate = 12;

  UiRect& row_;
  float rest_;
};

// Of the zones that the robot is in and that offer a button of one name, only the nearest shows it: two
// villagers that both ask give one "交谈", for the one that the robot has walked up to.
class NearbyButton final : public Component {
 public:
  // Starts disabled, so no button is made before the robot enters. That also gives the caller of
  // OfferNearby time to listen to `onMade`.
  NearbyButton(Interaction& zone, NearbyAction offer) : offer_(std::move(offer)) {
    SetEnabled(false);
    zone.OnPlayerEnter.Listen(*this, [this] { SetEnabled(true); });
    zone.OnPlayerExit.Listen(*this, [this] { SetEnabled(false); });
  }

  Event<AnimatedButton&> onMade;

 private:
  static inline auto& offering = PerRun<std::vector<Ref<NearbyButton>>>();

  void OnCreate() override {
    // Zones that are gone leave empty references behind, which are dropped whenever a new zone
    // joins.
    std::erase_if(offering, [](const Ref<NearbyButton>& other) { return !other; });
    offering.emplace_back(this);
  }

  bool IsOffered() const { return !offer_.isOffered || offer_.isOffered(); }

  // Only zones that are running, which means entered, and whose offer holds can take the button
  // from this one. The comparison is strict, so two zones at the same distance never hide each
  // other's button.
  bool IsNearestOfItsName() const {
    const Robot* robot = Game().playerRobot.Get();
    if (!robot) return true;
    const auto distance = [robot](const NearbyButton& zone) {
      return SqrLength(zone.object.Position() - robot->object.Position());
    };
    return std::ranges::none_of(offering, [&](const Ref<NearbyButton>& other) {
      return other && other.Get() != this && other->IsRunning() && other->offer_.name == offer_.name &&
             other->IsOffered() && distance(*other) < distance(*this);
    });
  }

  void OnFrame() override {
    if (!IsOffered() || !IsNearestOfItsName()) return Withdraw();
    if (button_) return;
    Object& slot = hud::SlotOf(*Ui().islandPanel, hud::Slot::Action);
    if (!slot.Get<ClearOfRobot>()) slot.Add<ClearOfRobot>(slot.Require<UiRect>());
    button_ = kit::TextButton(slot, offer_.name, offer_.caption, kit::Role::Primary, offer_.icon);
    // The action is copied, not moved, as a later visit makes a new button from the same offer.
    button_->onClick.Listen(*this, offer_.action);
    Tween::Scale(button_->object.SetLocalScale(0.6f), kOne, 0.15f).With(Ease::OutBack).InRealTime();
    onMade.Raise(*button_);
  }

  void OnDisable() override { Withdraw(); }

  void Withdraw() {
    if (!button_) return;
    // Hidden first, so that ClearOfRobot stops counting it as a shown button at once.
    button_->object.Hide();
    std::exchange(button_, nullptr)->object.Destroy();
  }

  NearbyAction offer_;
  Ref<AnimatedButton> button_;
};

void BuildGuideArrow(Object& root) {
  static const AnimationGraph beckon([](AnimationGraph& states) {
    states.Add("Beckon", 0.9f).Move("", {{0, kZero}, {0.5f, kForward * 0.7f}, {1, kZero}}).Loop();
  });
  // The model stands 3.4 ahead of the root, so a turn of the root swings the arrow round it. The
  // beckoning moves the model alone and leaves the root free.
  Object& model = root.AddChild("Model", {0, 0.9f, 3.4f});
  model.Add<MeshRenderer>(GroundArrow());
  model.Add<Animator>(beckon);
  root.Add<GuideDirrectionArrow>().model = model;
}

}  // namespace

Interaction& MarkNearbyZone(Interaction& zone, float radius) {
  zone.radius = radius;
  zone.isOnly = true;
  // Raised a little, so that the flat ring does not sink into the ground.
  zone.positionUi = zone.object.AddChild("Marker", kUp * 0.06f);
  zone.positionUi->AddChild("Ring").Add<MeshRenderer>(
      DashedRing(), Material{.tint = kWhite.WithAlpha(0.8f), .blend = Blend::Transparent, .unlit = true});
  return zone;
}

Event<AnimatedButton&>& OfferNearby(Interaction& zone, NearbyAction offer) {
  return zone.object.Add<NearbyButton>(zone, std::move(offer)).onMade;
}

void RegisterGuideArrow() { Assets::RegisterTemplate("GuideDirectionArrow", BuildGuideArrow); }

}  // namespace velmarin
