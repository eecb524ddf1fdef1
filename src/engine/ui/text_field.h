// Text that the player types.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace velmarin {

struct TextEvent;

// A tap starts an edit, which adds and removes at the end of the text. The return key (on a single line), a
// touch elsewhere or hiding the field ends it.
class TextField final : public Control {
 public:
  Ref<Label> label;
  // Optional: shown while there is no text, and blinking after the text during an edit. The caret is a child
  // of the label.
  Ref<Object> placeholder;
  Ref<UiRect> caret;
  // Optional, and also a child of the label. With it, an edit starts with the one line of text selected, so
  // that typing replaces it; a second tap goes on at its end instead.
  Ref<UiRect> selection;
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
  void Apply(const TextEvent& event);
  void ShowText();
  void ShowCaret();

  std::string text_;
  // What the input method has not finished yet.
  std::string composition_;
  bool isAllSelected_ = false;
};

}  // namespace velmarin
