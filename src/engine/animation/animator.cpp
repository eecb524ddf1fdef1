/*
 * Turns the state that an animator is in into positions, rotations, scales and plain numbers.
 * StepAll walks the enabled animators, and each step follows at most one rule, moves the playhead,
 * poses the object and then raises the cues that were passed. Every later change of state goes
 * through Enter, be it from a rule, from Play or from being enabled. bindings_ runs parallel to
 * the graph's channels, so one index names the same channel in both.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace velmarin {
namespace {

Roster<Animator>& runningAnimators = PerRun<Roster<Animator>>();

}  // namespace

// The graph needs at least one state, as at(0) throws on an empty list. Nothing is posed yet: that
// waits for OnEnable.
Animator::Animator(const AnimationGraph& graph, Clock clock)
    : clock(clock), graph_(graph), playing_{&graph.states_.at(0)}, leaving_(playing_) {}

Animator& Animator::On(std::string event, Action listener) {
  listeners_.push_back({std::move(event), std::move(listener)});
  return *this;
}

Animator& Animator::Drive(std::string_view value, std::function<void(float)> setter) {
  for (std::size_t i = 0; i < graph_.channels_.size(); ++i) {
    const AnimationGraph::Channel& channel = graph_.channels_[i];
    if (channel.property != AnimationGraph::Property::Value || channel.target != value) continue;
    setters_.push_back({i, std::move(setter)});
    // Pose skips values that have not changed, so a setter bound late gets the present value here
    // instead of waiting for the next change.
    if (IsRunning()) Apply(i);
    return *this;
  }
  Log::Fatal(fmt::format("no animation track is named \"{}\"", value));
}

void Animator::SetFlag(std::string_view flag, bool value) {
  const unsigned bit = BitOf(flag);
  flags_ = value ? flags_ | bit : flags_ & ~bit;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  if (!IsRunning()) return;
  Enter(graph_.StateNamed(state), std::max(normalizedTime, 0.0f), 0);
  Pose(true);
}

void Animator::StepAll() {
  runningAnimators.ForEach([](Animator& animator) {
    // With a clock that stands still, or a speed of 0 or less, the whole step is left out: no rule
    // is followed and no cue is raised.
    const float seconds = Time::DeltaOf(animator.clock) * animator.speed;
    if (seconds > 0) animator.Step(seconds);
  });
}

void Animator::OnCreate() {
  using enum AnimationGraph::Property;
  bindings_.reserve(graph_.channels_.size());
  for (const AnimationGraph::Channel& channel : graph_.channels_) {
    // A value channel gets a binding too, though it has no target, or the later indexes would no
    // longer match the channels.
    Binding& binding = bindings_.emplace_back();
    if (channel.property == Value) continue;
    Object& target = channel.target.empty() ? object : object.At(channel.target);
    binding.target = target;
    // The tracks are relative to this pose: positions are added to it, scales multiply it and
    // rotations turn it.
    binding.restVector = channel.property == Scale ? target.LocalScale() : target.LocalPosition();
    binding.restRotation = target.LocalRotation();
  }
}

void Animator::OnEnable() {
  runningAnimators.Join(*this, seat_);
  flags_ = 0;
  Enter(graph_.states_.front(), 0, 0);
  // Forced, because a first sample of zero equals the value a new binding starts with and would
  // otherwise never be applied.
  Pose(true);
}

unsigned Animator::BitOf(std::string_view flag) const {
  for (std::size_t i = 0; i < graph_.flags_.size(); ++i) {
    // A flag's place in the graph's list is its bit: the third one gives 1 << 2, which is 4.
    if (graph_.flags_[i] == flag) return 1U << i;
  }
  return 0;
}

void Animator::Step(float seconds) {
  // Rules come first, so a state entered now already gets this frame's time. `from` must be read
  // after them, since Enter sets the time anew.
  FollowRules();
  const double from = playing_.time;
  // Time counts in lengths of the state: half a second in a state of 2 seconds adds 0.25.
  playing_.time += seconds / playing_.state->seconds_;
  fadeLeft_ = std::max(fadeLeft_ - seconds, 0.0f);
  // The pose precedes the cues, so that a listener that calls Play has the last word on it.
  Pose(false);
  RaiseCues(from, playing_.time);
}

void Animator::Enter(const State& state, double time, float fadeSeconds) {
  leaving_ = playing_;
  playing_ = {&state, time};
  fadeLeft_ = fadeSeconds_ = fadeSeconds;
  isJustEntered_ = true;
  ++entryCount_;
  // The fade starts from the values last applied, not from the old state's track, so a fade that
  // cuts another short does not jump.
  for (Binding& binding : bindings_) binding.fadeFrom = binding.value;
}

void Animator::FollowRules() {
  // A state entered at 1 or beyond stays for one step before it counts as ended, which lets its
  // starting cues be raised.
  const bool hasEnded = playing_.time >= 1 && !isJustEntered_;
  for (const State::Rule& rule : playing_.state->rules_) {
    // With 0b11 tested and 0b01 wanted, the first flag must be up and the second down. The first
    // rule that fits wins, and flags stay as they are.
    if ((flags_ & rule.flagsTested) != rule.flagsWanted || (rule.waitsForEnd && !hasEnded)) continue;
    Enter(graph_.StateNamed(rule.next), 0, rule.fadeSeconds);
    return;
  }
}

void Animator::RaiseCues(double from, double to) {
  const State& state = *playing_.state;
  // Cleared before any listener runs, since a call to Play from one sets it again for the next
  // step.
  const bool includesStart = std::exchange(isJustEntered_, false);
  const unsigned entry = entryCount_;
  const int lastLap = state.loops_ ? static_cast<int>(to) : 0;
  for (int lap = state.loops_ ? static_cast<int>(from) : 0; lap <= lastLap; ++lap) {
    for (const State::Cue& cue : state.cues_) {
      // A looping step from 0.9 to 1.2 looks at laps 0 and 1. A cue at 0.1 is passed over as 0.1
      // and raised as 1.1.
      const double time = lap + static_cast<double>(cue.time);
      if (time < from || (time == from && !includesStart) || time > to) continue;
      for (std::size_t i = 0; i < listeners_.size(); ++i) {
        if (listeners_[i].event == cue.event) listeners_[i].call();
      }
      // The remaining cues belong to a state that has been left. Counting entries also notices a
      // state that was entered again, which comparing states would miss.
      if (entryCount_ != entry || !IsRunning()) return;
    }
  }
}

void Animator::Pose(bool evenIfUnchanged) {
  const State& state = *playing_.state;
  const auto time = static_cast<float>(state.loops_ ? std::fmod(playing_.time, 1) : playing_.time);
  const float weight = 1 - Ratio(fadeLeft_, fadeSeconds_);
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    Binding& binding = bindings_[i];
    Vec3 value = state.Sample(i, time);
    // Rotations are still Euler angles here, so they blend angle by angle.
    if (weight < 1) value = Lerp(binding.fadeFrom, value, weight);
    if (value == binding.value && !evenIfUnchanged) continue;
    binding.value = value;
    Apply(i);
  }
}

void Animator::Apply(std::size_t channel) {
  const Binding& binding = bindings_[channel];
  Object* target = binding.target.Get();
  switch (graph_.channels_[channel].property) {
    case AnimationGraph::Property::Position:
      if (target) target->SetLocalPosition(binding.restVector + binding.value);
      break;
    case AnimationGraph::Property::Rotation:
      if (target) target->SetLocalRotation(binding.restRotation * Euler(binding.value));
      break;
    case AnimationGraph::Property::Scale:
      if (target) target->SetLocalScale(binding.restVector * binding.value);
      break;
    case AnimationGraph::Property::Value:
      for (const Setter& setter : setters_) {
        if (setter.channel == channel) setter.set(binding.value.x);
      }
      break;
  }
}

}  // namespace velmarin
