/*
 * Takes a component through creation, enabling, start and retirement. SyncRunning compares the
 * flags and the object's active state with what was last in effect, and moves the component on or
 * off the rosters in sceneState that the scene walks.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/scene_state.h"

namespace velmarin {
namespace {

// The slot is emptied as it is read, so one Add serves one component, and a stray one built inside
// another's constructor is caught.
Object& TakeObjectOfNewComponent() {
  if (!sceneState.objectOfNewComponent) Log::Fatal("a component must be made with Object::Add");
  return *std::exchange(sceneState.objectOfNewComponent, nullptr);
}

}  // namespace

Component::Component() : object(TakeObjectOfNewComponent()) {}

Component::~Component() { StopRoutines(); }

void Component::SetEnabled(bool enabled) {
  isEnabled_ = enabled;
  SyncRunning();
}

void Component::DestroyComponent() { sceneState.doomedComponents.emplace_back(this); }

Job Component::Start(Routine routine) {
  if (!object.IsActive() || isRetired_) return {};
  // A count, because the first step may hide the object and show it again, which IsActive would
  // not reveal.
  const unsigned hidesBefore = hideCount_;
  Job job = Scheduler::Run(*this, std::move(routine));
  // The first step may itself have hidden the object.
  if (hideCount_ != hidesBefore) job.Stop();
  std::erase_if(routines_, [](const Job& other) { return !other.IsRunning(); });
  routines_.push_back(job);
  return job;
}

Job Component::After(double gameSeconds, Action call) {
  return Scheduler::CallAfter(*this, Clock::Game, gameSeconds, std::move(call));
}

Job Component::AfterReal(double realSeconds, Action call) {
  return Scheduler::CallAfter(*this, Clock::Real, realSeconds, std::move(call));
}

void Component::WatchPlacement() { watchesPlacement_ = object.hasWatchers_ = true; }

void Component::OnFrame() { frameSeat_.Leave(); }

void Component::OnAfterFrame() { afterFrameSeat_.Leave(); }

void Component::CreateIfActive() {
  if (isCreated_ || isRetired_ || !object.IsActive()) return;
  isCreated_ = true;
  OnCreate();
}

void Component::SyncRunning() {
  const bool shouldRun = isCreated_ && isEnabled_ && !isRetired_ && object.IsActive();
  if (shouldRun == isRunning_) return;
  // Set before the callbacks, so that a nested call from one of them compares with the new state.
  isRunning_ = shouldRun;
  if (!shouldRun) {
    startSeat_.Leave();
    frameSeat_.Leave();
    afterFrameSeat_.Leave();
    OnDisable();
    return;
  }
  // A component switched off before its start has left the starting roster and must join it again.
  if (isStarted_) {
    JoinFrameLists();
  } else {
    sceneState.starting.Join(*this, startSeat_);
  }
  OnEnable();
}

void Component::RunStart() {
  // StartNewComponents loops until this roster is empty, so the seat has to be given up.
  startSeat_.Leave();
  isStarted_ = true;
  JoinFrameLists();
  OnStart();
}

void Component::JoinFrameLists() {
  sceneState.stepping.Join(*this, frameSeat_);
  sceneState.afterStepping.Join(*this, afterFrameSeat_);
}

void Component::StopRoutines() {
  ++hideCount_;
  while (!routines_.empty()) {
    Job job = routines_.back();
    routines_.pop_back();
    job.Stop();
  }
}

void Component::Retire() {
  if (std::exchange(isRetired_, true)) return;
  // With isRetired_ already set, SyncRunning can only switch off, so OnDisable comes before
  // OnDestroy.
  StopRoutines();
  SyncRunning();
  if (isCreated_) OnDestroy();
}

}  // namespace velmarin
