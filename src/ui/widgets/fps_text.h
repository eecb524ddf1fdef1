// Shows how many frames the last second had.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace velmarin {

class Label;

class FPSText final : public Component {
 public:
  // The object's own when not set.
  Ref<Label> text;
  std::string headText = "FPS: ";

 private:
  void OnStart() override { Start(Count()); }
  Routine Count();
};

}  // namespace velmarin
