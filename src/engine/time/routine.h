// Timed routines, written as coroutines that read top to bottom:
//
//   Routine UiManager::SetFloatTextDisable() {
//     co_await Seconds(3);
//     floatText->object.Hide();
//   }
//
// A component runs one with Start. Make it a member function that takes its arguments by value: a
// reference, or a lambda's captures, may be gone when it resumes.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/time/time.h"

namespace velmarin {

// What a routine waits for. It always waits at least until the next frame, except for a condition that
// already holds.
struct Wait {
  Clock clock = Clock::Real;
  double seconds = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(double seconds) { return {Clock::Game, seconds}; }
inline Wait RealSeconds(double seconds) { return {Clock::Real, seconds}; }
inline Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct Awaiter {
      const Wait& wait;
      bool await_ready() const { return wait.condition && wait.condition(); }
      void await_suspend(std::coroutine_handle<>) const {}
      void await_resume() const {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    Awaiter await_transform(Wait next) { return {wait = std::move(next)}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    Wait wait;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Runs to the next wait and returns it, or nothing when the routine has ended.
  const Wait* Resume() {
    frame_.resume();
    return frame_.done() ? nullptr : &frame_.promise().wait;
  }

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

class ScheduledJob;

// A handle to a running routine or a pending delayed call. Dropping the handle leaves the job running.
class Job {
 public:
  Job() = default;
  explicit Job(Ref<ScheduledJob> job) : job_(job) {}

  bool IsRunning() const;
  // Safe on a job that has ended, and from inside the routine itself, which then ends at its next wait.
  void Stop();

 private:
  Ref<ScheduledJob> job_;
};

// Resumes routines and makes delayed calls. A job that sleeps costs a frame nothing.
class Scheduler {
 public:
  // Runs the first step at once.
  static Job Run(const Trackable& owner, Routine routine);
  static Job CallAfter(const Trackable& owner, Clock clock, double seconds, Action call);

  // For the App.
  static void Step();
  static void Clear();
};

}  // namespace velmarin
