// Shows the app's version.
#pragma once

#include "engine/app/app.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace velmarin {

class VersonText final : public Component {
 public:
  // The object's own when not set.
  Ref<Label> text;

 private:
  void OnEnable() override { (text ? *text : object.Require<Label>()).text = "V" + App::Options().version; }
};

}  // namespace velmarin
