// Relays that let a template bind something to its object being shown or hidden.
#pragma once

#include <utility>

#include "engine/scene/object.h"

namespace velmarin {

class ShowHideEvents final : public Component {
 public:
  Event<> onShown;
  Event<> onHidden;
  // Each event is raised at most once in a frame.
  bool isFrameOnce = true;

 private:
  void OnEnable() override { Raise(onShown, enableFrameCount_); }
  void OnDisable() override { Raise(onHidden, disAbleFrameCount_); }
  void Raise(Event<>& event, int& lastFrame) const {
    if (std::exchange(lastFrame, Time::FrameCount()) != Time::FrameCount() || !isFrameOnce) event.Raise();
  }

  int enableFrameCount_ = -1;
  int disAbleFrameCount_ = -1;
};

class HideEvent final : public Component {
 public:
  Event<> onHidden;

 private:
  void OnDisable() override { onHidden.Raise(); }
};

}  // namespace velmarin
