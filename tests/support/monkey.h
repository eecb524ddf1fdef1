// A player who does anything at all, and checks after each move that the game is still sound.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "support/scenario.h"

namespace velmarin {

class Monkey {
 public:
  // The same game and the same seed give the same moves.
  Monkey(Scenario& game, std::int64_t seed) : game_(game), random_(seed) {}

  // For that long in frames that were run. A fault is thrown as a HarnessError, with the moves that led to
  // it.
  void Play(double seconds);
  // Over all launches, pauses included.
  static double SecondsRun();
  // How many different ones.
  std::size_t ControlsTapped() const { return taps_.size(); }
  // How often each weapon was started, so that a spell shows whether the weapons took part.
  const std::map<std::string, int>& WeaponsStarted() const { return weaponsStarted_; }

 private:
  void MakeMove();
  void Note(std::string move);

  void TapWidget();
  void TapAnywhere();
  void TapTwoAtOnce();
  void Drag();
  void Walk();
  void Idle();
  void Type();
  void Look();
  void GoAway();
  void Restart();
  void Kill();
  void MoveClock();
  void VisitIsland();
  void VisitSite();
  void VisitTrigger();
  void ChaseSomething();
  void ChaseCrate();

  // Taps what is on the screen until the robot answers the stick again.
  void GetFree();
  void CheckSoundness() const;
  void CountWeapon();

  bool CanSteer() const;
  void Tap(const VisibleWidget& widget);
  // False when there is no level ground at that distance.
  bool PlaceNear(const Object& site, float distance);
  void SteerToward(Vec3 goal, float seconds);
  std::vector<VisibleWidget> PressableWidgets() const;
  Vec2 AnyPoint();
  double AnyClockJump();

  Scenario& game_;
  RandomStream random_;
  std::deque<std::string> lastMoves_;
  // By the path of the control.
  std::map<std::string, int> taps_;
  std::map<std::string, int> weaponsStarted_;
  bool wasWeaponStarted_ = false;
};

}  // namespace velmarin
