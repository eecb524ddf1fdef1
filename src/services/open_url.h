// A fixed web link, for a control to open.
#pragma once

#include <string>

#include "core/game_tools.h"
#include "engine/scene/component.h"

namespace velmarin {

class OpenUrl final : public Component {
 public:
  std::string url;

  void Open() const { GameTools::OpenURL(url); }
};

}  // namespace velmarin
