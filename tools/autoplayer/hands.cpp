/*
 * Plays by touch: each move here becomes taps, drags and pushes of the stick, read back from what
 * the game shows. Walking goes through three layers: Approach asks paths_ for corners, Steer
 * pushes the stick toward each one, and Dismiss clears the screen before each push. Dismiss and
 * Tap also call KeepTime, which is how milestones get noticed and how a run that takes too long is
 * ended. Arrive has to follow every change of island, because paths_ knows only the island it last
 * surveyed.
 */
#include "autoplayer/hands.h"

#include <algorithm>

#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "engine/ui/joystick.h"
#include "world/island_generator.h"
#include "world/map/island_tile.h"
#include "world/map/world_grid.h"

namespace velmarin {
namespace {

constexpr int kMostPlayHours = 6;
// Between one look at the screen and the next.
constexpr double kGlance = 0.4;
// At kGlance apart, 40 glances are 16 seconds of waiting before a screen is given up.
constexpr int kMostGlances = 40;
constexpr int kFramesPerPush = 3;
constexpr float kStickSlack = 0.15f;
// The robot is stuck when this many pushes of the stick have brought it no nearer.
constexpr int kPatience = 20;
constexpr float kLeastProgress = 0.05f;
constexpr float kCornerReach = 0.7f;
constexpr int kMostDetours = 12;
constexpr float kRamReach = 1.5f;
constexpr float kRunUp = 3.2f;
constexpr int kMostRams = 25;

Vec2 RobotPoint() { return GroundPoint(Scenario::RobotPosition()); }

}  // namespace

// The base is built first, so the game already runs when milestones_ reads its tables and start_
// takes the time.
Hands::Hands(std::int64_t seed) : Scenario(FreshSave{}, {.seed = seed}) { Arrive(); }

Vec3Int Hands::Here() { return GameDataManager::lastStayIsland; }

Object& Hands::Site(std::string_view name) { return Game().curIsland->object.At(name); }

// Play time is clock time less the time the app was closed: 10 hours on the clock with 5 closed
// are 5 of play. The milestones are checked before the limit, so one reached at the last moment
// still counts.
void Hands::KeepTime() {
  const double clock = TotalSeconds(Time::Now() - start_);
  const double play = clock - secondsClosed_;
  milestones_.Check(play, clock);
  if (play > kMostPlayHours * 3600) throw OutOfTime(fmt::format("{} hours of play are over", kMostPlayHours));
}

void Hands::Arrive() {
  WaitForIsland();
  paths_.Survey(Game().curIsland->PlayerBirthPlace().y);
  Dismiss();
}

// The robot answers when the stick is held already, or is among the widgets that can be pressed.
bool Hands::IsFree() const {
  if (GameTools::IsPause() || Game().isShowLoading) return false;
  // Listing the widgets costs more than a frame of the game does.
  if (Game().joystick->IsHeld()) return true;
  return std::ranges::any_of(Canvas::VisibleWidgets(), [](const VisibleWidget& widget) {
    return widget.isPressable && widget.object.Get() == &Game().joystick->object;
  });
}

// The last cross in the list wins, so one popup goes per call. A popup that holds the spared
// widget keeps its cross: for A/B/Buy, A/B/CloseBtn is passed over and A/C/CloseBtn is tapped.
bool Hands::CloseFrontPopup(const Object* spared) {
  std::optional<Vec2> cross;
  for (const VisibleWidget& widget : Canvas::VisibleWidgets()) {
    const Object& button = *widget.object;
    if (!widget.isPressable || (button.name != "CloseBtn" && button.name != "CloseButton")) continue;
    if (!spared || !spared->Path().starts_with(button.Parent()->Path())) cross = widget.rect.Center();
  }
  if (cross) Scenario::Tap(*cross);
  return cross.has_value();
}

void Hands::Dismiss() {
  KeepTime();
  const Vec3Int island = Here();
  for (int glances = 0; !IsFree(); ++glances) {
    if (glances == kMostGlances) throw HarnessError("nothing closes this screen:" + ScreenText());
    Stick({});
    Wait(kGlance);
    if (CloseFrontPopup(nullptr)) continue;
    // Neither the map nor a supply crate's weapon has a cross.
    for (const char* wayOut : {"CloseMap", "直接装备"}) {
      if (CanPress(wayOut)) TapOn(wayOut);
    }
  }
  // Closing a screen can end on another island. The new one is surveyed before the throw, so that
  // a caller who catches it can walk at once.
  if (Here() == island) return;
  Arrive();
  throw HarnessError("the robot was wrecked");
}

void Hands::Tap(std::string_view widget) {
  Stick({});
  for (int glances = 0; !CanPress(widget); ++glances) {
    if (glances == kMostGlances) break;
    Wait(kGlance);
    if (const auto shown = FindWidget(widget); shown && !shown->isPressable)
      CloseFrontPopup(shown->object.Get());
  }
  // Only KeepTime follows the tap, not Dismiss, which would close the panel that the tap may just
  // have opened.
  TapWhenReady(widget, kGlance);
  Wait(kGlance);
  KeepTime();
}

void Hands::Hold(std::string_view widget, double seconds) {
  Press(Widget(widget).rect.Center());
  Wait(seconds);
  Release();
}

// Waits in whole glances and tests the condition before each: one second becomes three glances, or
// 1.2 seconds, besides what Dismiss takes.
void Hands::Idle(double seconds, const Condition& isDone) {
  Stick({});
  for (int glances = 0; glances * kGlance < seconds && !(isDone && isDone()); ++glances) {
    Wait(kGlance);
    Dismiss();
  }
}

void Hands::CloseApp(double seconds) {
  Restart(seconds);
  // Must be added before Arrive, whose KeepTime would otherwise count the absence as play and
  // could end the run.
  secondsClosed_ += seconds;
  Arrive();
}

void Hands::Travel(Vec3Int island) {
  // In the upper half of the screen, clear of the island panel.
  constexpr Vec2 kTapPoint{270, 600};
  constexpr float kNearEnough = 80;
  constexpr float kLongestDrag = 200;
  Dismiss();
  if (Here() == island) return;
  Tap("Thumb/Map");
  while (CloseFrontPopup(nullptr)) Wait(kGlance);
  // Looked up afresh at each use, since every drag moves the map under the finger.
  const auto tilePoint = [&] { return ScreenPointOf(WorldGrid::islandTiles.at(island)->object.Position()); };
  for (int drags = 0; drags < kMostGlances && Length(kTapPoint - tilePoint()) > kNearEnough; ++drags) {
    const Vec2 way = kTapPoint - tilePoint();
    Drag(kTapPoint, kTapPoint + Normalize(way) * std::min(Length(way), kLongestDrag));
    Wait(kGlance);
  }
  Scenario::Tap(tilePoint());
  Tap("EnterButton");
  Arrive();
  if (Here() != island) throw HarnessError("the map led to another island");
}

// Gives up after 20 pushes in a row without progress. Progress is measured from the nearest point
// so far, so slow creeping adds up: three pushes that gain 0.02 each pass the 0.05 together. The
// stick stays held on return, which lets the robot run on to the next corner.
bool Hands::Steer(Vec2 goal, float reach, const Condition& isDone) {
  float nearest = Length(goal - RobotPoint());
  for (int vainPushes = 0; vainPushes < kPatience; ++vainPushes) {
    Dismiss();
    const float gap = Length(goal - RobotPoint());
    if (gap <= reach || (isDone && isDone())) return true;
    if (gap < nearest - kLeastProgress) {
      nearest = gap;
      vainPushes = 0;
    }
    // The stick works relative to the robot's heading, so the way is turned into its local frame
    // again for each push.
    const Vec2 push =
        Normalize(GroundPoint(Game().playerRobot->object.DirectionToLocal(OnGround(goal - RobotPoint()))));
    if (Length(push - Game().joystick->Direction()) > kStickSlack) Stick(push);
    Frames(kFramesPerPush);
  }
  return false;
}

// Find ends at the nearest point it can get to, so its last corner tells whether that is near
// enough.
bool Hands::CanReach(const Object& target) const {
  const Vec2 goal = GroundPoint(target.Position());
  return Length(goal - paths_.Find(RobotPoint(), goal, kRamReach).back()) <= kRamReach;
}

void Hands::Approach(const Object& target, float reach, const Condition& isDone) {
  const Vec2 goal = GroundPoint(target.Position());
  for (int detours = 0; detours < kMostDetours; ++detours) {
    const std::vector<Vec2> corners = paths_.Find(RobotPoint(), goal, reach);
    const auto unreached =
        std::ranges::find_if(corners, [&](Vec2 corner) { return !Steer(corner, kCornerReach, isDone); });
    if (unreached == corners.end()) return;
    const Vec2 ahead = Normalize(*unreached - RobotPoint());
    // Marks what stopped the robot, so the next search leads round it. The mark lasts until the
    // next survey.
    paths_.Block(RobotPoint() + ahead * kRamReach);
    // Backs off diagonally to get free: heading (1, 0), the robot makes for a point (-2, -2) from
    // where it stands. Whether it gets there does not matter, as the next search starts from
    // wherever it is.
    Steer(RobotPoint() + (Vec2(ahead.y, -ahead.x) - ahead) * 2.0f, kCornerReach, isDone);
  }
  throw HarnessError("found no way to " + target.name);
}

void Hands::WalkUpTo(const Object& target, std::string_view button) {
  const auto isOffered = [&] { return CanPress(button); };
  Dismiss();
  for (int tries = 0; !isOffered(); ++tries) {
    if (tries == kMostDetours) throw HarnessError(fmt::format("{} does not offer {}", target.name, button));
    Approach(target, kRamReach, isOffered);
    // Lets go of the stick, then the loop asks again: a button glimpsed in passing does not count.
    Idle(2 * kGlance);
  }
}

void Hands::Use(const Object& target, std::string_view button) {
  WalkUpTo(target, button);
  Tap(button);
}

bool Hands::RamWhile(const Object& target, const Condition& goesOn) {
  const Ref stillThere(target);
  // The order matters: goesOn may look at the target, so it is not asked once the target is gone.
  const auto isDone = [&] { return !stillThere || !goesOn(); };
  Approach(target, kRunUp, isDone);
  for (int rams = 0; rams < kMostRams && !isDone(); ++rams) {
    const Vec2 goal = GroundPoint(target.Position());
    const Vec2 way = RobotPoint() - goal;
    // Standing exactly on the target gives no direction to normalize, so any one will do.
    const Vec2 back = way == Vec2() ? Vec2(1, 0) : Normalize(way);
    Steer(goal, kRamReach, isDone);
    // Aims 3.9 away and stops within 0.7 of that, which leaves the full run-up of 3.2.
    Steer(goal + back * (kRunUp + kCornerReach), kCornerReach, isDone);
  }
  return isDone();
}

}  // namespace velmarin
