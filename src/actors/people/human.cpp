/*
 * Gives a person its walking, wandering and dying. OnFrame calls Act, which by default rests or
 * walks through DoWander. MoveToTarget makes each step: straight if the area allows it, otherwise
 * along the wall by FindWayAround, which remembers the way in detour_ from one frame to the next.
 * The steps are tested against the borders that Init reads, so it has to run before the walking.
 * Die ends the calls to Act, and DieEnd removes the object after a delay.
 */
#include "actors/people/human.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "control/game_control.h"
#include "core/game_tools.h"
#include "core/layers.h"
#include "core/play_sound.h"
#include "engine/animation/animator.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr int kWanderAttempts = 6;
constexpr float kBlastLift = 2;
constexpr float kSecondsThrown = 6;
constexpr float kSecondsLying = 3;
// Going round walls.
constexpr float kScanDegrees = 15;
// Along a wall it first looks this far toward it, so that it follows the wall round corners.
constexpr float kHugDegrees = 60;
// A way round that grows longer than twice the straight way and this is given up, for the other side.
constexpr float kDetourAllowance = 20;
// A goal that jumps farther in a frame is a new one.
constexpr float kGoalJump = 1;
// Where a wall is met, both ways round it are walked ahead of time this far, in steps of this length.
constexpr float kLookAhead = 40;
constexpr float kLookStep = 0.5f;

// Positive degrees turn right, seen from above.
Vec3 Turned(Vec3 direction, float degrees) { return AngleAxis(degrees, kUp) * direction; }

// A null border gives no corners. The order of the children is the order of the corners.
std::vector<Vec3> CornersOf(Ref<Object> border) {
  std::vector<Vec3> corners;
  for (int i = 0; border && i < border->ChildCount(); ++i) corners.push_back(border->Child(i).Position());
  return corners;
}

std::string_view BuiltInJob(HumanType type) {
  switch (type) {
    case HumanType::Archer:
      return "弓箭手";
    case HumanType::Bomberman:
      return "投弹手";
    case HumanType::Guard:
      return "长矛手";
    case HumanType::Miner:
      return "矿工";
    case HumanType::Timberjack:
      return "伐木工";
    case HumanType::Farmer:
      return "农夫";
    default:
      return "平民";
  }
}

}  // namespace

void Human::OnStart() {
  humanName = Game().GetRandomHumanName();
  if (!animator) animator = object.GetInChildren<Animator>();
  visableLayerMask = {layers::kDefault, layers::kOther};
}

void Human::OnFrame() {
  // So that a frame in which Act does not walk reports no speed.
  moveVelocity = kZero;
  if (isAlive) {
    Act();
  } else {
    SetFlag(animDieName, true);
  }
}

void Human::PlaceAtBirthPlace() {
  object.SetPosition(birthPlace);
  wanderTimeTemp = 0;
  // With its own spot as the goal, the person begins with a rest.
  wanderPosition = lastPosition = object.Position();
}

void Human::Init() {
  PlaceAtBirthPlace();
  moveBorderPoints = CornersOf(moveBorderRoot);
  for (const Ref<Object>& block : blockBorderRoot) {
    // The polygons are added to the list, not replaced, so Init is meant for a single call.
    if (block && block->ChildCount() > 0) blockBorderPoints.push_back(CornersOf(block));
  }
}

bool Human::IsInMovePosition(Vec3 point) const {
  const auto encloses = [point](const auto& border) { return GameTools::IsPointInBorder(border, point); };
  return encloses(moveBorderPoints) && std::ranges::none_of(blockBorderPoints, encloses);
}

bool Human::IsTargetVisable(Vec3 selfPosition, Vec3 targetPosition) const {
  const Vec3 sight = targetPosition - object.Position();
  return !Physics::Raycast(selfPosition, sight, Length(sight), visableLayerMask, Triggers::Ignore);
}

// Height is left out, or a goal above or below could not be reached.
bool Human::IsMoveToTarget(Vec3 target) const { return Same(Flat(object.Position()), Flat(target)); }

void Human::MoveToTarget(Vec3 targetPosition, float speed, std::string_view animatorState, bool isDoWander) {
  const Vec3 position = object.Position();
  const float stride = Time::SmoothDelta() * speed;
  std::optional<Vec3> aim;
  if (!IsMoveToTarget(targetPosition)) {
    lastPosition = position;
    const Vec3 goal{targetPosition.x, position.y, targetPosition.z};
    const Vec3 next = MoveTowards(position, goal, stride);
    // An open straight way is not enough during a detour: it must also be nearer the goal than
    // where the wall was met, or the person could walk back into the same wall. If that was 8
    // away, an open way at 9 is passed by and one at 7 is taken.
    if (IsInMovePosition(next) && !(IsGoingRound(goal) && Distance(next, goal) >= detour_.startDistance)) {
      detour_ = {};
      aim = goal;
    } else {
      aim = FindWayAround(goal, stride);
    }
  }

  isWander = aim.has_value();
  moveVelocity = aim ? Normalize(*aim - position) * speed : kZero;
  if (aim) {
    object.SetPosition(MoveTowards(position, *aim, stride));
    Turn(targetPosition - position);
  }
  SetFlag(animatorState, isWander);
  // Wandering resumes with a rest, wherever a chase or a blocked walk has ended.
  if (!aim || !isDoWander) {
    wanderPosition = object.Position();
    wanderDir = object.Forward();
  }
}

bool Human::IsGoingRound(Vec3 goal) const {
  // A detour lapses if a frame goes by without it, or if the goal jumps.
  return detour_.isOn && detour_.frame + 1 == Time::FrameCount() && Distance(goal, detour_.goal) <= kGoalJump;
}

std::optional<Vec3> Human::FindWayAround(Vec3 goal, float stride) {
  const Vec3 position = object.Position();
  const Vec3 toGoal = Normalize(goal - position);
  // isOn is false in the fresh detour, so a reachable goal goes to ShorterWayRound below.
  if (!IsGoingRound(goal)) detour_ = {.startDistance = Distance(position, goal)};
  // Renewed in each frame, so a goal may wander far in small moves without ending the detour.
  detour_.goal = goal;
  detour_.frame = Time::FrameCount();

  std::optional<Vec3> heading;
  if (!IsInMovePosition(goal)) {
    // No way round leads there: it waits where it is nearest.
    detour_.isOn = false;
    // Up to 75 degrees to either side, where a step still gains on the goal. At 90 it would only
    // slide past.
    heading = FreeHeadingEitherSide(toGoal, 90 - kScanDegrees, stride);
  } else if (!detour_.isOn) {
    heading = ShorterWayRound(goal, stride);
    detour_.isOn = heading.has_value();
  } else if ((detour_.walked += stride) > 2 * detour_.startDistance + kDetourAllowance) {
    // Round the other side, then.
    isRight = !isRight;
    detour_ = {};
    return std::nullopt;
  } else {
    heading = FollowWall(position, detour_.heading, isRight, stride);
  }

  if (!heading) {
    // Boxed in, or as near as it gets to a goal outside its area.
    isRight = true;
    detour_ = {};
    return std::nullopt;
  }
  detour_.heading = *heading;
  return position + *heading;
}

std::optional<Vec3> Human::ShorterWayRound(Vec3 goal, float stride) {
  const Vec3 position = object.Position();
  const Vec3 toGoal = Normalize(goal - position);
  std::optional<Vec3> chosen;
  float shortest = std::numeric_limits<float>::infinity();
  // Both sides are copied into the list before the loop, so setting isRight inside does not change
  // which side comes second.
  for (const bool toRight : {isRight, !isRight}) {
    const std::optional<Vec3> heading = FirstFreeHeading(position, toGoal, toRight, 180, stride);
    if (!heading) continue;
    const float length = LengthRound(*heading, toRight, goal);
    // The first free side is taken even at an infinite length, so there is a heading when both
    // ways are too long. The second must be strictly shorter.
    if (chosen && length >= shortest) continue;
    chosen = heading;
    shortest = length;
    isRight = toRight;
  }
  return chosen;
}

float Human::LengthRound(Vec3 heading, bool toRight, Vec3 goal) const {
  Vec3 position = object.Position();
  const float startDistance = Distance(position, goal);
  for (float walked = kLookStep; walked < kLookAhead; walked += kLookStep) {
    position += heading * kLookStep;
    const float left = Distance(position, goal);
    // The same two conditions under which MoveToTarget leaves a wall. If they hold after 6 walked
    // with 7 left, the length is 13.
    if (left < startDistance && IsInMovePosition(MoveTowards(position, goal, kLookStep)))
      return walked + left;
    const std::optional<Vec3> next = FollowWall(position, heading, toRight, kLookStep);
    if (!next) break;
    heading = *next;
  }
  return std::numeric_limits<float>::infinity();
}

std::optional<Vec3> Human::FollowWall(Vec3 position, Vec3 heading, bool toRight, float step) const {
  // With the wall on the other hand than the side it turns to.
  const Vec3 towardWall = Turned(heading, toRight ? -kHugDegrees : kHugDegrees);
  // Turning right, it tries -60, -45 and so on, and reaches straight on at the fifth try. The full
  // circle lets it turn back out of a dead end.
  return FirstFreeHeading(position, towardWall, toRight, 360, step);
}

std::optional<Vec3> Human::FirstFreeHeading(Vec3 position, Vec3 from, bool toRight, float mostDegrees,
                                            float step) const {
  for (float degrees = 0; degrees <= mostDegrees; degrees += kScanDegrees) {
    const Vec3 heading = Turned(from, toRight ? degrees : -degrees);
    // The aim of a detour lies one unit ahead and a step does not pass it, so a stride of 3 is
    // tested at 1 and one of 0.05 at 0.05.
    if (IsInMovePosition(position + heading * std::min(step, 1.0f))) return heading;
  }
  return std::nullopt;
}

std::optional<Vec3> Human::FreeHeadingEitherSide(Vec3 from, float mostDegrees, float stride) {
  for (const bool toRight : {isRight, !isRight}) {
    if (const std::optional<Vec3> heading =
            FirstFreeHeading(object.Position(), from, toRight, mostDegrees, stride)) {
      isRight = toRight;
      return heading;
    }
  }
  return std::nullopt;
}

void Human::TurnToward(Vec3 point) { Turn(Normalize(Flat(point - object.Position()))); }

void Human::Turn(Vec3 direction) {
  // At a rotateSpeed of 10 and a frame of 0.02 seconds, it covers a fifth of the way to the new
  // direction.
  object.SetForward(Lerp(object.Forward(), direction, rotateSpeed * Time::SmoothDelta()));
}

void Human::GetWanderPosition() {
  const Vec3 position = object.Position();
  // If all six attempts fall outside the area, this stays the goal and the person rests for
  // another interval.
  wanderPosition = position;
  for (int attempt = 0; attempt < kWanderAttempts; ++attempt) {
    const Vec3 candidate =
        Lerp(birthPlace, position, wanderRandom) + GameTools::RandomInsideCircle(wanderMaxDistance);
    if (!IsInMovePosition(candidate)) continue;
    wanderPosition = candidate;
    break;
  }
  wanderDir = Normalize(wanderPosition - position);
  wanderTimeTemp = 0;
}

void Human::DoWander() {
  // A blocked walk resets wanderPosition to where the person stands, so the next frame goes on to
  // the rest below.
  if (!IsMoveToTarget(wanderPosition)) return MoveToTarget(wanderPosition, moveSpeed, animMoveName, true);
  isWander = false;
  moveVelocity = kZero;
  wanderTimeTemp += Time::SmoothDelta();
  if (wanderTimeTemp > wanderInterval) GetWanderPosition();
  SetFlag(animMoveName, false);
}

void Human::Die(HumanDieType dieType) {
  // Tests and clears the flag in one go, so a second call neither shows the text nor raises onDie
  // again.
  if (!std::exchange(isAlive, false)) return;
  if (isShowDieText) {
    Ui().ShowLittleFloatText(fmt::format(
        "<color=#{4}>[{3}]</color>{0}({1}){2}", humanName.ToString(), GetJob(), GetDieReason(dieType),
        GameTools::GetTranslation(isEnemy ? "敌" : "友"), isEnemy ? "EF0000" : "28F100"));
  }
  onDie.Raise();
}

void Human::DieAtWork(HumanDieType dieType) {
  // The test inside Human::Die would end only that call, and the sound would play again for the
  // dead.
  if (!isAlive) return;
  // Named with its class because overrides of Die call this method. A virtual call would come back
  // here without end.
  Human::Die(dieType);
  if (dieType == HumanDieType::Explosion) return;
  PlayAtFeet(dieSound);
  DisableCollider();
}

void Human::DoDieExplosion(float force, Vec3 explosionPosition, float radius, ForceMode mode) {
  if (animator) animator->SetEnabled(false);
  if (Body* body = object.Get<Body>()) {
    // Forces do not move a kinematic body, so this must precede the blast.
    body->isKinematic = false;
    body->useGravity = true;
    body->drag = 1;
    body->angularDrag = 1;
    body->AddExplosionForce(force, explosionPosition, radius, kBlastLift, mode);
  }
  // Six seconds until DieEnd and three more lying there: the object goes nine seconds after the
  // blast.
  After(kSecondsThrown, [this] { DieEnd(); });
}

void Human::DieEnd() {
  if (Collider* collider = object.Get<Collider>()) collider->DestroyComponent();
  DestroySelf();
}

void Human::DestroySelf() { object.DestroyAfter(kSecondsLying); }

std::string Human::GetJob() const {
  const std::string& title = GameControl::HumanLook(humanType).title;
  // A title from the look is shown as it is. Only the built-in name is translated.
  return title.empty() ? GameTools::GetTranslation(BuiltInJob(humanType)) : title;
}

std::string Human::GetDieReason(HumanDieType dieType) {
  switch (dieType) {
    case HumanDieType::RobotFoot:
      return GameTools::GetTranslation("死于践踏");
    case HumanDieType::Explosion:
      return GameTools::GetTranslation("死于爆炸");
    case HumanDieType::Fire:
      return GameTools::GetTranslation("死于火焰");
    default:
      return GameTools::GetTranslation("死亡");
  }
}

void Human::SetFlag(std::string_view flag, bool value) const {
  // Animator, sounds and collider are optional: without one, the helpers from here on do nothing.
  if (animator) animator->SetFlag(flag, value);
}

void Human::PlayAtFeet(Ref<PlaySound> sound) const {
  if (sound) sound->Play(object.Position());
}

void Human::DisableCollider() {
  if (Collider* collider = object.Get<Collider>()) collider->SetEnabled(false);
}

}  // namespace velmarin
