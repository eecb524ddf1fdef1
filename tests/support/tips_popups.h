// Just enough of the interface to show tips, for a test of one class that talks to the player.
#pragma once

#include <string>
#include <vector>

#include "content/ui/widgets.h"
#include "engine/ui/label.h"
#include "ui/animated_button.h"
#include "ui/ui_manager.h"

namespace velmarin {

class TipsPopups {
 public:
  TipsPopups() {
    RegisterWidgets();
    root_.Add<UiManager>().tipsRoot = root_;
  }

  // Of the open popups, oldest first.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Object* popup : root_.Children()) {
      if (!popup->IsDoomed()) texts.push_back(popup->At<Label>("Popup/Des").text);
    }
    return texts;
  }
  void CloseTopmost() {
    root_.Child(root_.ChildCount() - 1).At<AnimatedButton>("Popup/CloseBtn").onClick.Raise();
  }

 private:
  Object& root_ = Object::Create("Tips");
};

}  // namespace velmarin
