// Something that only a missile's blast removes.
#pragma once

#include "engine/assets/template.h"

namespace velmarin {

// Its object is tagged "BreakItem" and has a Body.
class BreakItem : public Component {
 public:
  Template breakEffect;
  Event<> onBreak;

  void Break();
};

}  // namespace velmarin
