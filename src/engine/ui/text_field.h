// Text that the player types.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace velmarin {

// A tap starts an edit. The return key (on a single line), a touch elsewhere or hiding the field ends it.
class TextField final : public Control {
 public:
  Ref<Label> label;
  // Optional: shown while there is no text, and blinking after the text during an edit. The caret is a child
  // of the label.
  Ref<Object> placeholder;
  Ref<UiRect> caret;
  // In characters; 0 for no limit.
  int characterLimit = 0;
  bool isMultiline = false;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);

  // The field that is being edited, if any.
  static TextField* Focused();
  void BeginEdit();
  void EndEdit();

 private:
  void OnEnable() override { ShowText(); }
  void OnDisable() override { EndEdit(); }
  void OnClick() override { BeginEdit(); }
  void OnFrame() override;
  void ShowText();

  std::string text_;
};

}  // namespace velmarin
