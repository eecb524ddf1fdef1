// The panel from which the player writes to the game's makers.
#pragma once

#include "ui/pausing_panel.h"

namespace velmarin {

class TextField;

class FeedbackPanel final : public PausingPanel {
 public:
  // In 16-bit units.
  static constexpr int kShortestText = 6;

  FeedbackPanel() : PausingPanel("Feedback") {}

  Ref<TextField> input;

  // Blocks until the mail server has answered, and tells the player how it went.
  void SendEmail() const;
};

}  // namespace velmarin
