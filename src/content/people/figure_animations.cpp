// Every figure faces +z. A turn about x tips a body forward and swings a hanging limb backward; a tool stands
// upright when the turns of its arm and its hand add up to 0, and points ahead at 90.
#include "content/people/figure_animations.h"

#include <map>

#include "content/people/figure.h"

namespace velmarin {
namespace {

using State = AnimationGraph::State;
using Keys = AnimationGraph::Keys;

// These paths must match the names that Figure::AddLimbs gives its objects; renaming a joint means
// changing both places.
constexpr auto kRoot = "Root";
constexpr auto kLeftLeg = "Root/LeftLeg";
constexpr auto kRightLeg = "Root/RightLeg";
constexpr auto kBody = "Root/Body";
constexpr auto kHead = "Root/Body/Head";
constexpr auto kLeftArm = "Root/Body/LeftArm";
constexpr auto kRightArm = "Root/Body/RightArm";
constexpr auto kLeftHand = "Root/Body/LeftArm/Hand";
constexpr auto kRightHand = "Root/Body/RightArm/Hand";

constexpr float kFade = 0.14f;
constexpr float kQuickFade = 0.06f;

// A single key at time 0, so the value stays the same throughout the state.
Keys Held(Vec3 value) { return {{0, value}}; }

// Out to one side of `middle`, to the other, and back.
Keys Swing(Vec3 middle, Vec3 reach) {
  // The first and last keys are equal, so a loop closes without a jump. With a middle of 0 and a
  // reach of 32 the turn runs 32, -32, 32.
  return {{0, middle + reach}, {0.5f, middle - reach}, {1, middle + reach}};
}

// One hop for each of a stride's two steps.
Keys Hops(float height) {
  // The rise slows toward the top and the fall speeds up toward the ground, as under gravity. Feet
  // touch down at 0, 0.5 and 1, which are the moments when the legs of a gait are furthest apart.
  const Vec3 top{0, height, 0};
  return {{0, kZero},
          {0.25f, top, Ease::OutQuad},
          {0.5f, kZero, Ease::InQuad},
          {0.75f, top, Ease::OutQuad},
          {1, kZero, Ease::InQuad}};
}

// The common base of a person's idle, gaits and attacks: both arms held as the stance says, and a
// way into death. Callers then give some of these joints keys of their own and rely on the later
// Turn taking over, so this has to come first in the chain.
State& AddInStance(AnimationGraph& graph, const char* name, float seconds, const Stance& stance) {
  return graph.Add(name, seconds)
      .Turn(kLeftArm, Held(stance.left.arm))
      .Turn(kLeftHand, Held(stance.left.hand))
      .Turn(kRightArm, Held(stance.right.arm))
      .Turn(kRightHand, Held(stance.right.hand))
      .When({{Figure::kDie}}, Figure::kDie, kQuickFade);
}

void AddIdle(AnimationGraph& graph, const Stance& stance) {
  const Vec3 left{0, -24, 0};
  const Vec3 right{-4, 20, 3};
  // Key times are fractions of the 4.4 s. The two small hops make one breath every 2.2 s, and the
  // look to the left is held from 0.28 to 0.45, about 0.75 s.
  AddInStance(graph, Figure::kIdle, 4.4f, stance)
      .Loop()
      .Move(kBody, Hops(0.025f))
      .Turn(kHead,
            {{0.2f, kZero}, {0.28f, left}, {0.45f, left}, {0.56f, right}, {0.74f, right}, {0.82f, kZero}})
      .When({{Figure::kAttack}}, Figure::kAttack, kQuickFade)
      .When({{Figure::kFastMove}}, Figure::kFastMove, kFade)
      .When({{Figure::kMove}}, Figure::kMove, kFade);
}

// One cycle lasts `seconds` and covers two steps. `stride` and `lean` are angles in degrees, `hop`
// is a height.
struct Gait {
  const char* name;
  float seconds;
  float stride;
  float lean;
  float hop;
};

// The legs swing against each other and each arm swings against the leg on its own side. The swing
// of a Hold scales the arm's share: at a stride of 32 and a swing of 0.3 the arm moves 9.6 degrees
// to either side of its stance. The head is turned back by the lean, so that the face stays level
// while the body tips forward.
State& AddGait(AnimationGraph& graph, const Stance& stance, const Gait& gait) {
  const Vec3 stride{gait.stride, 0, 0};
  return AddInStance(graph, gait.name, gait.seconds, stance)
      .Loop()
      .Move(kRoot, Hops(gait.hop))
      .Turn(kBody, Swing({gait.lean, 0, 0}, {0, 6, 3}))
      .Turn(kHead, Held({-gait.lean, 0, 0}))
      .Turn(kLeftLeg, Swing(kZero, stride))
      .Turn(kRightLeg, Swing(kZero, -stride))
      .Turn(kLeftArm, Swing(stance.left.arm, -stride * stance.left.swing))
      .Turn(kRightArm, Swing(stance.right.arm, stride * stance.right.swing))
      .When({{Figure::kAttack}}, Figure::kAttack, kQuickFade);
}

// Knocked off its feet, it bounces once and lies still; it shrinks away just before its body is removed.
void AddDeath(AnimationGraph& graph) {
  // Nothing leads out of this state, so a dead figure stays dead. The body lands at 0.11 * 3.9 =
  // 0.43 s, and the last joint, the right leg, settles at 0.22. kDieEnd follows at 0.23, or 0.9 s,
  // which leaves the 3 s that figure.h promises before the state ends. Shrinking starts at 0.88,
  // or 3.4 s. Changing kSeconds shifts all of these together.
  constexpr float kSeconds = 3.9f;
  constexpr float kLands = 0.11f;
  constexpr float kRests = 0.19f;
  // The root turns by -88 about x, which lays the figure on its back; this offset is where the
  // root ends up.
  const Vec3 lying{0, 0.24f, -0.25f};
  graph.Add(Figure::kDie, kSeconds)
      .Move(kRoot, {{0, kZero},
                    {0.05f, {0, 0.6f, -0.1f}, Ease::OutQuad},
                    {kLands, lying, Ease::InQuad},
                    {0.15f, lying + Vec3(0, 0.14f, 0), Ease::OutQuad},
                    {kRests, lying, Ease::InQuad}})
      .Turn(kRoot, {{0, kZero}, {kLands, {-88, 0, 0}, Ease::Linear}})
      .Scale(kRoot, {{0.88f, kOne}, {1, Vec3(0.01f), Ease::InBack}})
      .Turn(kHead, {{0, {20, 0, 0}}, {kRests, {8, 35, 0}}})
      .Turn(kLeftArm, {{0, {-90, 0, -30}}, {kRests, {0, 0, -105}}})
      .Turn(kRightArm, {{0, {-110, 0, 30}}, {kRests, {0, 0, 70}}})
      .Turn(kRightHand, Held({0, 90, 0}))
      .Turn(kLeftHand, Held({0, 60, 0}))
      .Turn(kLeftLeg, {{0, kZero}, {kLands, {-55, 0, -10}}, {kRests, {8, 0, -18}}})
      .Turn(kRightLeg, {{0, kZero}, {0.14f, {-70, 0, 10}}, {0.22f, {8, 0, 22}}})
      .Raise(0.23f, Figure::kDieEnd);
}

// A blow is wound up slowly, struck fast, held for a moment and recovered from.
constexpr float kWoundUp = 0.42f;
// Fractions of the whole blow, shared by the poses and the events. For a sword's 0.7 s the wind-up
// ends at 0.29 s and the strike lands at 0.39 s.
constexpr float kStruck = 0.56f;

// `struck` is given twice, which holds the pose from 0.56 to 0.68. Starting and ending at `rest`
// lets a repeated blow join up with itself and with idle.
Keys Blow(Vec3 rest, Vec3 woundUp, Vec3 struck) {
  return {{0, rest}, {kWoundUp, woundUp}, {kStruck, struck, Ease::InQuad}, {0.68f, struck}, {1, rest}};
}

// Supplies the legs, the events and the exits; callers add the upper body with the same Blow
// timing, so that kBlowLands falls on the frame where the tool arrives. At the end it returns to
// idle, and idle leads straight back here while the attack flag is up, which is how the blow
// repeats. A run can cut it short only once that flag is down.
State& AddBlow(AnimationGraph& graph, const Stance& stance, float seconds) {
  return AddInStance(graph, Figure::kAttack, seconds, stance)
      .Turn(kLeftLeg, Blow(kZero, {-8, 0, 0}, {-24, 0, 0}))
      .Turn(kRightLeg, Blow(kZero, {8, 0, 0}, {24, 0, 0}))
      .Raise(kWoundUp, Figure::kPlayAttackSound)
      .Raise(kStruck, Figure::kBlowLands)
      .When({{Figure::kAttack, false}, {Figure::kFastMove}}, Figure::kFastMove, kFade)
      .Then(Figure::kIdle, {}, kQuickFade);
}

// `stoop` is how far the body bends into the strike, in degrees; the head takes back half of it,
// so a stoop of 22 lifts the head by 11. Arm and hand add up to -155 + 115 = -40 when wound up,
// with the tool tipped behind the shoulder, and to -62 + 135 = 73 when struck. A stoop of 22
// brings that to 95, just below level.
void AddOverheadBlow(AnimationGraph& graph, const Stance& stance, float seconds, float stoop) {
  AddBlow(graph, stance, seconds)
      .Turn(kBody, Blow(kZero, {-16, 16, 0}, {stoop, -22, 0}))
      .Turn(kHead, Blow(kZero, {6, -12, 0}, {-stoop / 2, 18, 0}))
      .Turn(kRightArm, Blow(stance.right.arm, {-155, 0, 24}, {-62, -8, 0}))
      .Turn(kRightHand, Blow(stance.right.hand, {115, 0, 0}, {135, 0, 0}))
      .Turn(kLeftArm, Blow(stance.left.arm, {-70, 0, -30}, {-20, 0, -30}));
}

// The arm is lifted out to the side by its turn about z and the sweep comes from turns about y:
// the body goes from 62 to -28 and the arm from 5 to -75. The head turns against the body, 62 - 45
// = 17 and -28 + 22 = -6, so the eyes stay roughly on the target.
void AddSidewaysChop(AnimationGraph& graph, const Stance& stance) {
  AddBlow(graph, stance, 0.95f)
      .Turn(kBody, Blow(kZero, {-6, 62, 0}, {10, -28, 0}))
      .Turn(kHead, Blow(kZero, {0, -45, 0}, {-6, 22, 0}))
      .Turn(kRightArm, Blow(stance.right.arm, {-10, 5, 85}, {0, -75, 80}))
      .Turn(kRightHand, Blow(stance.right.hand, {90, 0, 0}, {150, 0, 0}))
      .Turn(kLeftArm, Blow(stance.left.arm, {-80, 50, 0}, {-60, 20, 0}));
}

// The spear must stay level while it travels. Body, arm and hand add up to -6 + 25 + 65 = 84 when
// drawn back and to 14 - 80 + 155 = 89 when thrust, so a change to one of them needs an opposite
// change in another. The root adds a lunge of 0.4, from -0.15 to 0.25.
void AddThrust(AnimationGraph& graph, const Stance& stance) {
  AddBlow(graph, stance, 0.8f)
      .Move(kRoot, Blow(kZero, {0, 0, -0.15f}, {0, 0, 0.25f}))
      .Turn(kBody, Blow(kZero, {-6, 35, 0}, {14, -25, 0}))
      .Turn(kHead, Blow(kZero, {0, -30, 0}, {-12, 22, 0}))
      .Turn(kRightArm, Blow(stance.right.arm, {25, -35, 20}, {-80, 20, 0}))
      .Turn(kRightHand, Blow(stance.right.hand, {65, 0, 0}, {155, 0, 0}));
}

// A shot begins at the release, as the projectile leaves when the state is entered, and ends ready for the
// next one.
State& AddShot(AnimationGraph& graph, const Stance& stance) {
  // The state neither loops nor moves on by itself: it waits in its last pose until the flag drops
  // or it is played again. No kBlowLands is raised, as the hit belongs to the projectile.
  return AddInStance(graph, Figure::kAttack, 1.3f, stance)
      .Turn(kLeftLeg, Held({-14, 0, -6}))
      .Turn(kRightLeg, Held({14, 0, 6}))
      .Raise(0.08f, Figure::kPlayAttackSound)
      .When({{Figure::kAttack, false}}, Figure::kIdle, kFade);
}

void AddBowShot(AnimationGraph& graph, const Stance& stance) {
  // Where the two arms are at the release. The right arm flies back at 0.1, goes up overhead at
  // 0.42, comes across to the bow at 0.7 and is drawn again at 1, ready for the next shot. The
  // head's -42 offsets most of the body's turn of 35 to 56.
  const Vec3 aiming{-102, -48, 0};
  const Vec3 drawn{-95, -25, 0};
  AddShot(graph, stance)
      .Turn(kBody,
            {{0, {-6, 50, 0}}, {0.1f, {-13, 56, 0}, Ease::OutQuad}, {0.5f, {0, 35, 0}}, {1, {-6, 50, 0}}})
      .Turn(kHead, Held({-6, -42, 0}))
      .Turn(kLeftArm, {{0.15f, aiming}, {0.5f, {-60, -30, 0}}, {0.9f, aiming}})
      .Turn(kLeftHand, Held({90, 0, 0}))
      .Turn(kRightArm, {{0, drawn},
                        {0.1f, {-100, 65, 0}, Ease::OutCubic},
                        {0.42f, {-175, 0, 20}},
                        {0.7f, {-85, -70, 0}},
                        {1, drawn}});
}

void AddThrow(AnimationGraph& graph, const Stance& stance) {
  // At -180 the arm would point straight up, so -195 puts the hand a little behind the head. It
  // whips forward within 0.12 * 1.3 = 0.16 s and spends the rest of the state getting back here.
  const Vec3 cocked{-195, 0, 30};
  const Vec3 leaningBack{-12, 24, 0};
  AddShot(graph, stance)
      .Turn(kBody,
            {{0, leaningBack}, {0.12f, {24, -28, 0}, Ease::OutCubic}, {0.55f, kZero}, {1, leaningBack}})
      .Turn(kLeftArm, {{0, {-80, 0, -20}}, {0.12f, {30, 0, -25}}, {1, {-80, 0, -20}}})
      .Turn(kRightHand, Held({150, 0, 0}))
      .Turn(kRightArm,
            {{0, cocked}, {0.12f, {-50, 0, 5}, Ease::OutCubic}, {0.55f, {15, 0, 20}}, {1, cocked}});
}

// Plays once and returns to idle, so a single Play without the flag gives a single wave. A raised
// kMove flag ends it early.
void AddWave(AnimationGraph& graph, const Stance& stance) {
  const Vec3 out{-20, 0, 110};
  const Vec3 in{-20, 0, 150};
  const Vec3 rest = stance.right.arm;
  AddInStance(graph, Figure::kAttack, 1.2f, stance)
      .Move(kRoot, Hops(0.16f))
      .Turn(kRightArm, {{0, rest}, {0.2f, in}, {0.35f, out}, {0.5f, in}, {0.65f, out}, {0.8f, in}, {1, rest}})
      .When({{Figure::kMove}}, Figure::kMove, kFade)
      .Then(Figure::kIdle);
}

// The numbers are the seconds a blow takes and its stoop. A shorter blow also lands sooner: 0.59 s
// for the pick, 0.56 s for the hoe, 0.39 s for the sword.
void AddAttack(AnimationGraph& graph, const Stance& stance, Bearing bearing) {
  switch (bearing) {
    case Bearing::EmptyHanded:
      return AddWave(graph, stance);
    case Bearing::Axe:
      return AddSidewaysChop(graph, stance);
    case Bearing::Pick:
      return AddOverheadBlow(graph, stance, 1.05f, 22);
    case Bearing::Hoe:
      return AddOverheadBlow(graph, stance, 1, 34);
    case Bearing::Sword:
      return AddOverheadBlow(graph, stance, 0.7f, 16);
    case Bearing::Spear:
      return AddThrust(graph, stance);
    case Bearing::Bow:
      return AddBowShot(graph, stance);
    case Bearing::Bomb:
      return AddThrow(graph, stance);
  }
}

}  // namespace

// A side that is not named keeps the default Hold: hanging, turned 16 degrees outward, swinging
// fully. A laden arm gets a smaller swing. The sum of arm and hand shows how far the tool tips
// forward at rest: -35 + 62 = 27 for an axe.
Stance StanceOf(Bearing bearing) {
  switch (bearing) {
    case Bearing::EmptyHanded:
      return {};
    case Bearing::Axe:
    case Bearing::Pick:
    case Bearing::Hoe:
      return {.right = {{-35, 20, 22}, {62, 0, -34}, 0.3f}};
    case Bearing::Sword:
      // The left hold comes first.
      return {{{-45, -10, -20}, {45, 0, 14}, 0.2f}, {{-35, 20, 22}, {65, 0, -34}, 0.4f}};
    case Bearing::Spear:
      return {.right = {{-35, 20, 30}, {38, 0, -28}, 0.15f}};
    case Bearing::Bow:
      return {.left = {{-50, -50, -22}, {55, 0, 18}, 0.3f}};
    case Bearing::Bomb:
      return {.right = {{-65, 30, 20}, {65, 0, -20}, 0.2f}};
  }
  return {};
}

// Figures with the same bearing share one graph, built at the first request. try_emplace
// constructs it only when the key is new, and a std::map never moves its elements, so the returned
// references stay good as others are added.
const AnimationGraph& PersonAnimations(Bearing bearing) {
  static std::map<Bearing, AnimationGraph> graphs;
  const auto build = [bearing](AnimationGraph& graph) {
    const Stance stance = StanceOf(bearing);
    AddIdle(graph, stance);
    AddGait(graph, stance, {.name = Figure::kMove, .seconds = 0.72f, .stride = 32, .lean = 3, .hop = 0.05f})
        .When({{Figure::kFastMove}}, Figure::kFastMove, kFade)
        .When({{Figure::kMove, false}}, Figure::kIdle, kFade);
    // The way out of a run is through idle, even when the figure goes on walking: idle then sees
    // kMove and passes it on.
    AddGait(graph, stance,
            {.name = Figure::kFastMove, .seconds = 0.46f, .stride = 54, .lean = 13, .hop = 0.11f})
        .When({{Figure::kFastMove, false}}, Figure::kIdle, kFade);
    AddAttack(graph, stance, bearing);
    AddDeath(graph);
  };
  return graphs.try_emplace(bearing, build).first->second;
}

const AnimationGraph& AnglerAnimations() {
  // A single state without exits, so no flag has an effect. The legs dangle between -78 and -46
  // degrees in opposite phase, and the arms turn inward by 42 to bring both hands to the rod.
  static const AnimationGraph kGraph([](AnimationGraph& graph) {
    graph.Add(Figure::kIdle, 2.6f)
        .Loop()
        .Move(kRoot, Held({0, -0.3f, 0}))
        .Turn(kHead, Swing({4, 0, 0}, {3, 0, 5}))
        .Turn(kLeftLeg, Swing({-62, -8, 0}, {16, 0, 0}))
        .Turn(kRightLeg, Swing({-62, 8, 0}, {-16, 0, 0}))
        .Turn(kLeftArm, Held({-62, 42, 0}))
        .Turn(kRightArm, Held({-62, -42, 0}));
  });
  return kGraph;
}

const AnimationGraph& CannonAnimations() {
  // Only the carriage and the barrel are animated. Root and Head are left free for whoever turns
  // and aims the cannon; keys on those paths would compete with that.
  static const AnimationGraph kGraph([](AnimationGraph& graph) {
    constexpr auto kCarriage = "Root/Carriage";
    constexpr auto kBarrel = "Root/Head/Barrel";
    graph.Add(Figure::kIdle, 1).When({{Figure::kDie}}, Figure::kDie);
    // No flag leads here, so a shot has to be played. The barrel kicks back 0.45 within 0.07 s and
    // takes the remaining 0.63 s to slide home.
    graph.Add(Figure::kAttack, 0.7f)
        .Move(kBarrel, {{0, kZero}, {0.1f, {0, 0, -0.45f}, Ease::OutCubic}, {1, kZero}})
        .Scale(kBarrel, {{0, {1.25f, 1.25f, 0.85f}}, {0.4f, kOne, Ease::OutBack}})
        .Move(kCarriage, {{0, kZero}, {0.14f, {0, 0, -0.2f}, Ease::OutCubic}, {1, kZero}})
        .When({{Figure::kDie}}, Figure::kDie)
        .Then(Figure::kIdle);
    graph.Add(Figure::kDie, 0.6f)
        .Move(kBarrel,
              {{0, kZero}, {0.4f, {0.3f, 0.7f, 0.2f}, Ease::OutQuad}, {1, {0.7f, -0.5f, 0.6f}, Ease::InQuad}})
        .Turn(kBarrel, {{0, kZero}, {1, {14, 55, 40}, Ease::Linear}})
        .Turn(kCarriage, {{0, kZero}, {0.6f, {0, -18, 16}, Ease::OutBack}})
        .Raise(1, Figure::kDieEnd);
  });
  return kGraph;
}

}  // namespace velmarin
