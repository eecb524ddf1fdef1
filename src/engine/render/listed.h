// The base of the components that the renderer has to find.
#pragma once

#include "engine/base/per_run.h"
#include "engine/base/roster.h"
#include "engine/scene/component.h"

namespace velmarin {

// Keeps every running `T` in a list, in the order they were enabled.
template <class T>
class Listed : public Component {
 public:
  static inline Roster<T>& running = PerRun<Roster<T>>();

 protected:
  void OnEnable() override { running.Join(static_cast<T&>(*this), seat_); }
  void OnDisable() override { seat_.Leave(); }

 private:
  typename Roster<T>::Seat seat_;
};

}  // namespace velmarin
