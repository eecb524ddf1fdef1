// The base of the panels that hold the game paused while they are shown.
#pragma once

#include <string>
#include <utility>

#include "core/game_tools.h"
#include "engine/scene/object.h"

namespace velmarin {

// A subclass that overrides OnEnable or OnDisable calls these too.
class PausingPanel : public Component {
 public:
  explicit PausingPanel(std::string pauseId) : pauseId_(std::move(pauseId)) {}

 protected:
  void OnEnable() override { GameTools::GamePause(pauseId_); }
  void OnDisable() override { GameTools::GameResume(pauseId_); }

 private:
  std::string pauseId_;
};

}  // namespace velmarin
