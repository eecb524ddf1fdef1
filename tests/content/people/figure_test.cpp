/*
 * Plays figures of different human types through an attack and a death, and compares the animation
 * events that they raise. Spawn builds a figure and lets its listeners write each event's name
 * into heard, so one string shows count and order at once.
 */
#include "content/people/figure.h"

#include <string>

#include "engine/scene/object.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

class FigureTest : public EngineFixture {
 protected:
  Animator& Spawn(HumanType type) {
    Animator& animator = *Figure::Build(Object::Create("Person"), type).animator;
    // Types are tested in turn on one string, so the last figure's events must go first.
    heard.clear();
    for (const char* event : {Figure::kPlayAttackSound, Figure::kBlowLands, Figure::kDieEnd}) {
      animator.On(event, [this, event] { heard += std::string(event) + " "; });
    }
    return animator;
  }

  std::string heard;
};

TEST_F(FigureTest, ARunnerStrikesOnceForEachRaisingOfItsFlag) {
  using enum HumanType;
  for (const HumanType type : {Guard, Swordsman, Miner, Timberjack, Farmer}) {
    SCOPED_TRACE(static_cast<int>(type));
    Animator& animator = Spawn(type);
    // The flag falls as the blow lands; the rest of the three seconds then shows that no second
    // strike comes.
    animator.On(Figure::kBlowLands, [&] { animator.SetFlag(Figure::kAttack, false); });
    // The game skips the sound of an attack that is fading out.
    animator.On(Figure::kPlayAttackSound, [&] { EXPECT_FALSE(animator.IsInTransition()); });
    animator.SetFlag(Figure::kFastMove, true);
    Wait(0.5);
    animator.SetFlag(Figure::kFastMove, false);
    animator.SetFlag(Figure::kAttack, true);
    Wait(3);
    EXPECT_EQ(heard, "PlayAttackSound BlowLands ");
    EXPECT_EQ(animator.CurrentState(), Figure::kIdle);
  }
}

TEST_F(FigureTest, DeathCutsAnAttackShortAndEndsOnce) {
  for (const auto& [type, name] : MembersOf(HumanType{})) {
    SCOPED_TRACE(name);
    Animator& animator = Spawn(type);
    animator.SetFlag(Figure::kAttack, true);
    animator.Play(Figure::kAttack);
    Frames(2);
    animator.SetFlag(Figure::kDie, true);
    Wait(6);
    // Neither the sound nor the blow of the interrupted attack may be heard.
    EXPECT_EQ(heard, "DieEnd ");
  }
}

}  // namespace
}  // namespace velmarin
