// Fetches the map file for WorldGrid. It has to be done before the main scene starts.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class LoadMapJsonData final : public Component {
 public:
  Event<> onComplete;

 private:
  void OnCreate() override { Start(LoadData()); }
  Routine LoadData();
};

}  // namespace velmarin
