// One piece of an object's behaviour. Made with Object::Add.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/roster.h"
#include "engine/time/routine.h"

namespace velmarin {

class Collider;
class Object;

// A component is created when its object is first active, then enabled. It starts before its first frame
// step, and never inside the call that made it. Of the components that become active together, all are
// created before any is enabled, parents before children and each object's in the order they were added.
class Component : public Trackable {
 public:
  Component();
  ~Component() override;

  Object& object;

  // A disabled component takes no steps, but its routines go on.
  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and on an active object.
  bool IsRunning() const { return isRunning_; }
  // Removes this component alone, at the end of the frame.
  void DestroyComponent();

  // Runs the routine's first step now. It ends when the object is hidden or destroyed; on an object that is
  // already hidden it does not run at all.
  Job Start(Routine routine);
  // Calls later, also if the object is hidden by then, but not if this component is gone.
  Job After(double gameSeconds, Action call);
  Job AfterReal(double realSeconds, Action call);

  // Another collider has entered or left a trigger: one on this object, or one that this object's collider
  // is in. Called by the physics step.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Not called for a component that was never created, nor when the app shuts down.
  virtual void OnDestroy() {}

  // After WatchPlacement, OnPlacementChanged reports that the object's layer has changed, or that it has
  // moved in the world since its world transform was last read. It must only take note, and change nothing.
  void WatchPlacement();
  virtual void OnPlacementChanged() {}

 private:
  friend class Object;
  friend class Scene;

  // Once each frame, also while paused. The defaults take the component off the frame's list, which is why
  // a component without a step costs nothing, and why they cannot be called.
  virtual void OnFrame();
  virtual void OnAfterFrame();

  void CreateIfActive();
  void SyncRunning();
  void RunStart();
  void JoinFrameLists();
  void StopRoutines();
  void Retire();

  Roster<Component>::Seat startSeat_;
  Roster<Component>::Seat frameSeat_;
  Roster<Component>::Seat afterFrameSeat_;
  std::vector<Job> routines_;
  unsigned hideCount_ = 0;
  bool isEnabled_ = true;
  bool isCreated_ = false;
  bool isRunning_ = false;
  bool isStarted_ = false;
  bool isRetired_ = false;
  bool watchesPlacement_ = false;
};

}  // namespace velmarin
