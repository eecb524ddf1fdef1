#include "content/robot/robot_manner.h"

#include <cmath>

#include "content/models/robot.h"
#include "engine/render/camera.h"

namespace velmarin {
namespace {

// Springs stay stable in steps no longer than this.
constexpr float kSpringStep = 1.0f / 120;

// In degrees for each unit a second of speed.
constexpr float kLeanPerSpeed = 0.8f;
constexpr float kWhipPerSpeed = -4;
constexpr float kBobHeight = 0.045f;
constexpr float kBreathHeight = 0.03f;
constexpr double kBreathSeconds = 2.8;
constexpr float kBrokenSag = 0.3f;
constexpr float kBrokenDroop = 16;

// The speeds at which a jolt sets the springs off.
constexpr float kJoltRock = 260;
constexpr float kJoltWhip = 700;
constexpr float kJoltDip = 2;
constexpr float kGladSeconds = 1.2f;

// Left standing, it looks at the player for a part of each round, and smiles for a part of that.
constexpr float kGlanceRound = 11;
constexpr float kGlanceFrom = 2.5f;
constexpr float kGlanceUntil = 8.5f;
constexpr float kSmileFrom = 4.6f;
constexpr float kSmileUntil = 6;
constexpr float kGlanceUpward = -17;
constexpr float kSmileTilt = 10;

constexpr double kBlinkRound = 3.7;
constexpr float kBlinkSeconds = 0.16f;
constexpr float kShutEyes = 0.1f;

// The top leans toward `tilt`, by as many degrees as that is long.
Quat Leaning(Vec3 tilt) { return tilt == kZero ? kNoRotation : AngleAxis(Length(tilt), Cross(kUp, tilt)); }

bool IsWithin(float idleTime, float from, float until) {
  const float time = std::fmod(idleTime, kGlanceRound);
  return time > from && time < until;
}

}  // namespace

RobotManner::RobotManner(CreatureController& walker, Object& torso, Object& face, MeshRenderer& eyes,
                         Object& antenna)
    : walker_(walker),
      torso_(torso),
      face_(face),
      eyes_(eyes),
      antenna_(antenna),
      curiousEyes_(models::RobotEyes(models::RobotMood::Curious)),
      happyEyes_(models::RobotEyes(models::RobotMood::Happy)),
      fierceEyes_(models::RobotEyes(models::RobotMood::Fierce)),
      brokenEyes_(models::RobotEyes(models::RobotMood::Broken)) {}

Vec3 RobotManner::Spring::Follow(Vec3 goal) {
  const float rate = 2 * kPi * frequency;
  for (float left = Time::Delta(); left > 0; left -= kSpringStep) {
    const float step = std::min(left, kSpringStep);
    velocity += ((goal - value) * (rate * rate) - velocity * (2 * damping * rate)) * step;
    value += velocity * step;
  }
  return value;
}

void RobotManner::Jolt(bool isGlad) {
  const Vec3 heading = Flat(face_->Parent()->Forward());
  lean_.velocity -= heading * kJoltRock;
  whip_.velocity += heading * kJoltWhip;
  crouch_.velocity += kDown * kJoltDip;
  if (isGlad) gladUntil_ = Time::Game() + kGladSeconds;
}

// It greets the player soon after arriving.
void RobotManner::OnEnable() { idleTime_ = kGlanceFrom / 2; }

void RobotManner::OnFrame() {
  const bool isIdle = walker_->inputVelocity == kZero;
  idleTime_ = isIdle ? idleTime_ + Time::Delta() : 0;
  Carry();
  Look();
  ShowMood();
}

void RobotManner::Carry() {
  const Vec3 velocity = Flat(walker_->worldVelocity);
  const float pace = Clamp01(Ratio(Length(velocity), walker_->walkSpeed));
  // One bob for each pair of steps.
  stride_ = std::fmod(stride_ + Length(velocity) * Time::Delta() * 2 / walker_->maxTargetDistance, 1.0f);
  const auto breath = static_cast<float>(std::fmod(Time::Game() / kBreathSeconds, 1));
  const float bob =
      Lerp(kBreathHeight * std::sin(2 * kPi * breath), kBobHeight * std::sin(2 * kPi * stride_), pace);

  // It tips about its hips, not about the ground.
  const Quat lean = Leaning(Flat(walker_->root->DirectionToLocal(lean_.Follow(velocity * kLeanPerSpeed))));
  const Vec3 hips = kUp * models::RobotFrame::kHip.y;
  const Vec3 sag = crouch_.Follow(walker_->isAlive ? kZero : kDown * kBrokenSag);
  torso_->SetLocalRotation(lean).SetLocalPosition(hips - lean * hips + sag + kUp * bob);

  // The antenna also trails when the head swings it round.
  const Vec3 swing = Cross(kUp * Radians(glance_.velocity.y), Flat(antenna_->Position() - face_->Position()));
  antenna_->SetLocalRotation(
      Leaning(Flat(face_->DirectionToLocal(whip_.Follow((velocity + swing) * kWhipPerSpeed)))));
}

void RobotManner::Look() {
  Vec3 angles{walker_->isAlive ? 0 : kBrokenDroop, 0, 0};
  const Camera* camera = Camera::Main();
  if (camera && IsWithin(idleTime_, kGlanceFrom, kGlanceUntil)) {
    const Vec3 toPlayer = face_->Parent()->DirectionToLocal(camera->object.Position() - face_->Position());
    // By the shorter way from where it looks now, so that it never wavers between left and right.
    const float yaw =
        glance_.value.y + SignedDegrees(Degrees(std::atan2(toPlayer.x, toPlayer.z)) - glance_.value.y);
    angles = {kGlanceUpward, yaw, IsWithin(idleTime_, kSmileFrom, kSmileUntil) ? kSmileTilt : 0};
  }
  face_->SetLocalRotation(Euler(glance_.Follow(angles)));
}

void RobotManner::ShowMood() {
  const bool isSmiling = Time::Game() < gladUntil_ || IsWithin(idleTime_, kSmileFrom, kSmileUntil);
  const Mesh& awake = walker_->isSprint ? fierceEyes_ : isSmiling ? happyEyes_ : curiousEyes_;
  eyes_->mesh = walker_->isAlive ? awake : brokenEyes_;

  const float blink = static_cast<float>(std::fmod(Time::Game(), kBlinkRound)) / kBlinkSeconds;
  const float openness = eyes_->mesh == curiousEyes_ ? Lerp(kShutEyes, 1, std::abs(2 * blink - 1)) : 1;
  eyes_->object.SetLocalScale({1, openness, 1});
}

}  // namespace velmarin
