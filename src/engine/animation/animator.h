// Plays an AnimationGraph on an object and those below it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_graph.h"
#include "engine/scene/component.h"

namespace velmarin {

// It begins again in the graph's first state, with every flag down, each time that it is shown or enabled;
// disabled, it leaves the pose as it is. The objects that it moves must exist when it is created.
class Animator : public Component {
 public:
  // The graph must outlive the animator.
  explicit Animator(const AnimationGraph& graph, Clock clock = Clock::Game);

  Clock clock;
  float speed = 1;

  // Binds a listener to the events of that name, and a setter to the value track of that name.
  Animator& On(std::string event, Action listener);
  Animator& Drive(std::string_view value, std::function<void(float)> setter);

  // A flag that no rule tests is ignored.
  void SetFlag(std::string_view flag, bool value);
  // Jumps to a state without a fade, and takes its pose at once. Does nothing unless running.
  void Play(std::string_view state, float normalizedTime = 0);

  // Until a fade is over, these tell of the state that is being left. The time counts on past 1.
  const std::string& CurrentState() const { return Current().state->name_; }
  float NormalizedTime() const { return static_cast<float>(Current().time); }
  bool IsInTransition() const { return fadeLeft_ > 0; }

  // For the App.
  static void StepAll();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { seat_.Leave(); }

 private:
  using State = AnimationGraph::State;

  struct Playhead {
    const State* state;
    double time = 0;
  };
  // What one of the graph's channels moves here.
  struct Binding {
    Ref<Object> target;
    Vec3 restVector = kZero;
    Quat restRotation = kNoRotation;
    Vec3 value = kZero;
    Vec3 fadeFrom = kZero;
  };
  struct Listener {
    std::string event;
    Action call;
  };
  struct Setter {
    std::size_t channel;
    std::function<void(float)> set;
  };

  const Playhead& Current() const { return IsInTransition() ? leaving_ : playing_; }
  unsigned BitOf(std::string_view flag) const;
  void Step(float seconds);
  void Enter(const State& state, double time, float fadeSeconds);
  void FollowRules();
  void RaiseCues(double from, double to);
  void Pose(bool evenIfUnchanged);
  void Apply(std::size_t channel);

  const AnimationGraph& graph_;
  std::vector<Binding> bindings_;
  std::vector<Listener> listeners_;
  std::vector<Setter> setters_;
  Roster<Animator>::Seat seat_;
  Playhead playing_;
  Playhead leaving_;
  float fadeSeconds_ = 0;
  float fadeLeft_ = 0;
  unsigned flags_ = 0;
  // Tells a step that one of its listeners has moved the playhead.
  unsigned entryCount_ = 0;
  bool isJustEntered_ = true;
};

}  // namespace velmarin
