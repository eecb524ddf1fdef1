/*
 * Builds the data that an animator plays. States are added with chained calls, and their tracks
 * and conditions register channels and flags in the graph on first use, so states that name the
 * same target share one channel. Rules keep the next state's name as text, so a state can lead to
 * one added after it.
 */
#include "engine/animation/animation_graph.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/log.h"

namespace velmarin {

using State = AnimationGraph::State;

State::State(AnimationGraph& graph, std::string name, float seconds)
    : graph_(graph), name_(std::move(name)), seconds_(seconds) {
  if (seconds <= 0) Log::Fatal(fmt::format("the animation state \"{}\" has no length", name_));
}

State& State::Move(std::string_view path, Keys keys) {
  return SetTrack(graph_.ChannelIndex(Property::Position, path), std::move(keys));
}

State& State::Turn(std::string_view path, Keys keys) {
  return SetTrack(graph_.ChannelIndex(Property::Rotation, path), std::move(keys));
}

State& State::Scale(std::string_view path, Keys keys) {
  return SetTrack(graph_.ChannelIndex(Property::Scale, path), std::move(keys));
}

State& State::Value(std::string_view name, const std::vector<Key<float>>& keys) {
  Keys track;
  // The single number is spread over a vector so that values share the track type and sampling of
  // the other properties.
  for (const Key<float>& key : keys) track.push_back({key.time, Vec3(key.value), key.ease});
  return SetTrack(graph_.ChannelIndex(Property::Value, name), std::move(track));
}

State& State::Loop() {
  loops_ = true;
  return *this;
}

State& State::Raise(float time, std::string event) {
  // Keeps cues in order of time; those with equal times stay in the order they were added.
  cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(event)});
  return *this;
}

State& State::When(Conditions conditions, std::string next, float fadeSeconds) {
  return AddRule(conditions, std::move(next), fadeSeconds, false);
}

State& State::Then(std::string next, Conditions conditions, float fadeSeconds) {
  return AddRule(conditions, std::move(next), fadeSeconds, true);
}

State& State::SetTrack(int channel, Keys keys) {
  // Channels skipped by the resize get empty tracks, which Sample treats as being at rest. A
  // second track for the same channel replaces the first.
  if (std::cmp_less_equal(tracks_.size(), channel)) tracks_.resize(channel + 1);
  tracks_[channel] = std::move(keys);
  return *this;
}

State& State::AddRule(Conditions conditions, std::string next, float fadeSeconds, bool waitsForEnd) {
  Rule rule{.waitsForEnd = waitsForEnd, .fadeSeconds = fadeSeconds, .next = std::move(next)};
  for (const Condition& condition : conditions) {
    const unsigned bit = graph_.FlagBit(condition.flag);
    // Requiring A false and B true, with bits 1 and 2, gives 3 tested and 2 wanted. A rule without
    // conditions tests no flags.
    rule.flagsTested |= bit;
    if (condition.value) rule.flagsWanted |= bit;
  }
  rules_.push_back(std::move(rule));
  return *this;
}

Vec3 State::Sample(std::size_t channel, float time) const {
  // Channels registered by later states can lie beyond the end of this state's tracks.
  if (channel >= tracks_.size() || tracks_[channel].empty()) return graph_.channels_[channel].rest;
  const Keys& keys = tracks_[channel];
  if (time >= keys.back().time) return keys.back().value;
  if (time <= keys.front().time) return keys.front().value;

  // The time now lies strictly between the first and last keys, so there are at least two and the
  // scan stops before running off the end. Keys must be in ascending order of time.
  const Key<Vec3>* from = keys.data();
  while (from[1].time <= time) ++from;
  const Key<Vec3>& to = from[1];
  // Not Lerp, which would cut off an ease that overshoots.
  return from->value + (to.value - from->value) * Eased(to.ease, InverseLerp(from->time, to.time, time));
}

State& AnimationGraph::Add(std::string name, float seconds) {
  // A deque keeps the returned reference valid while more states are added at its end.
  return states_.emplace_back(*this, std::move(name), seconds);
}

// Finds the channel or adds it at the end. Channels are never removed or reordered here, so an
// index stored in a state stays good.
int AnimationGraph::ChannelIndex(Property property, std::string_view target) {
  for (int i = 0; i < std::ssize(channels_); ++i) {
    if (channels_[i].property == property && channels_[i].target == target) return i;
  }
  // Factors rest at one, which changes nothing when multiplied; offsets and angles rest at zero.
  const bool isFactor = property == Property::Scale || property == Property::Value;
  channels_.push_back({property, std::string(target), isFactor ? kOne : kZero});
  return static_cast<int>(channels_.size()) - 1;
}

unsigned AnimationGraph::FlagBit(std::string_view flag) {
  const auto index = std::ranges::find(flags_, flag) - flags_.begin();
  // The index equals the bit count only for a new flag when all bits are taken. With 32 bits, the
  // 33rd flag stops here, before a shift that would be undefined.
  if (index == std::numeric_limits<unsigned>::digits) Log::Fatal("an animation graph has too many flags");
  if (index == std::ssize(flags_)) flags_.emplace_back(flag);
  return 1U << index;
}

const State& AnimationGraph::StateNamed(std::string_view name) const {
  for (const State& state : states_) {
    if (state.name_ == name) return state;
  }
  Log::Fatal(fmt::format("no animation state is named \"{}\"", name));
}

}  // namespace velmarin
