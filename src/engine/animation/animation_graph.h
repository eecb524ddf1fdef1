// What an Animator plays: named states of keyframed tracks, and the rules for going between them.
//
//   static const AnimationGraph kCounter([](AnimationGraph& graph) {
//     graph.Add("Show", 0.3f).Scale("Icon", {{0, kZero}, {1, kOne, Ease::OutBack}}).Then("Stay");
//     graph.Add("Stay", 2).Then("Hide", {{"Static", false}});
//     graph.Add("Hide", 0.3f).Value("Alpha", {{0, 1}, {1, 0}}).Raise(1, "OnAnimEnd");
//   });
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace velmarin {

// Built once, usually as a function's static, and shared by every animator that plays it. Times within a
// state run from 0 to 1. The first state added is where an animator begins.
class AnimationGraph {
 public:
  // `ease` shapes the way from the key before to this one.
  template <class T>
  struct Key {
    float time;
    T value;
    Ease ease = Ease::InOutSine;
  };
  using Keys = std::vector<Key<Vec3>>;

  struct Condition {
    std::string_view flag;
    bool value = true;
  };
  using Conditions = std::initializer_list<Condition>;

  class State {
   public:
    State(AnimationGraph& graph, std::string name, float seconds);

    // Tracks move the object at a path below the animator ("" is its own) away from the place that it had
    // when the animator was created: by an offset, by Euler angles and by factors.
    State& Move(std::string_view path, Keys keys);
    State& Turn(std::string_view path, Keys keys);
    State& Scale(std::string_view path, Keys keys);
    // A track for whatever Animator::Drive binds to the name. It rests at 1, as an opacity would.
    State& Value(std::string_view name, const std::vector<Key<float>>& keys);

    // A state that does not loop holds its last pose.
    State& Loop();
    // Calls what Animator::On binds to the name, each time the state passes `time`.
    State& Raise(float time, std::string event);
    // Leaves for another state as soon as all the conditions hold. The first rule that applies is taken.
    State& When(Conditions conditions, std::string next, float fadeSeconds = 0);
    // The same, but not before this state has played to its end.
    State& Then(std::string next, Conditions conditions = {}, float fadeSeconds = 0);

   private:
    friend class AnimationGraph;
    friend class Animator;

    struct Cue {
      float time;
      std::string event;
    };
    struct Rule {
      unsigned flagsTested;
      unsigned flagsWanted;
      bool waitsForEnd;
      float fadeSeconds;
      std::string next;
    };

    State& SetTrack(int channel, Keys keys);
    State& AddRule(Conditions conditions, std::string next, float fadeSeconds, bool waitsForEnd);
    Vec3 Sample(std::size_t channel, float time) const;

    AnimationGraph& graph_;
    std::string name_;
    float seconds_;
    bool loops_ = false;
    // By channel.
    std::vector<Keys> tracks_;
    std::vector<Cue> cues_;
    std::vector<Rule> rules_;
  };

  AnimationGraph(const AnimationGraph&) = delete;
  AnimationGraph& operator=(const AnimationGraph&) = delete;
  explicit AnimationGraph(const std::function<void(AnimationGraph&)>& build) { build(*this); }

  State& Add(std::string name, float seconds);

 private:
  friend class Animator;

  enum class Property { Position, Rotation, Scale, Value };

  // One thing that the graph moves. A state without a track for it holds it at rest.
  struct Channel {
    Property property;
    // The path of an object, or the name of a value.
    std::string target;
    Vec3 rest;
  };

  int ChannelIndex(Property property, std::string_view target);
  unsigned FlagBit(std::string_view flag);
  const State& StateNamed(std::string_view name) const;

  std::vector<Channel> channels_;
  std::vector<std::string> flags_;
  std::deque<State> states_;
};

}  // namespace velmarin
