// The developer's console. It understands "/增加 <resource> <count>" and "/武器补给".
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace velmarin {

class TextField;

class Command final : public Component {
 public:
  // Either may be empty. A line is run when its edit ends.
  Ref<TextField> commanInput;
  Ref<TextField> commandInput;

  // Ignores a line that does not start with a slash.
  static void InputCommand(std::string_view command);
  static void NormalCommand(std::string_view command);

 private:
  void OnStart() override;
};

}  // namespace velmarin
