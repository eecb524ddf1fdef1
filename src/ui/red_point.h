// The dot that says that something new waits behind a button. It goes when the button is tapped.
#pragma once

#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace velmarin {

class Button;

class RedPoint final : public Component {
 public:
  static inline auto& redPoints = PerRun<std::vector<Ref<RedPoint>>>();

  Ref<Button> button;
  // Runs when the dot is destroyed.
  Action release;

  static bool IsOn(const Button& button);
  // At once, and not when the dot starts: a hidden button would otherwise gather one dot after another.
  void AttachTo(Button& target);

 private:
  void OnClicked() { object.Destroy(); }
  void OnDestroy() override;
};

}  // namespace velmarin
