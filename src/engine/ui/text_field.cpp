/*
 * Edits one field at a time: `focused` is shared by all fields, and starting an edit first ends
 * the one in another field. Each frame the focused field applies the text events, which change the
 * finished text or the composition shown after it, and then the caret is placed. Changes to the
 * finished text go through SetText, which filters them, refreshes the label and raises the event.
 */
#include "engine/ui/text_field.h"

#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace velmarin {
namespace {

constexpr double kBlinkPeriod = 1;

Ref<TextField>& focused = PerRun<Ref<TextField>>();

std::string_view WithoutLastCharacter(std::string_view text) {
  std::size_t kept = 0;
  // Each pass notes where the next character begins, so the last one's start remains: for "aé",
  // three bytes, `kept` goes from 0 to 1 and "a" is left.
  for (std::string_view rest = text; !rest.empty(); TakeCharacter(rest)) kept = text.size() - rest.size();
  return text.substr(0, kept);
}

}  // namespace

void TextField::SetText(std::string_view text) {
  std::string accepted;
  for (int count = 0; !text.empty() && (characterLimit == 0 || count < characterLimit);) {
    const char32_t character = TakeCharacter(text);
    if (character < U' ' && !(isMultiline && character == U'\n')) continue;
    AppendCharacter(accepted, character);
    ++count;
  }
  const bool hasChanged = std::exchange(text_, accepted) != accepted;
  ShowText();
  // The listener gets the local copy, which stays as it is even if it sets the text again.
  if (hasChanged) onValueChanged.Raise(accepted);
}

TextField* TextField::Focused() { return focused.Get(); }

void TextField::BeginEdit() {
  if (focused && focused.Get() != this) focused->EndEdit();
  // Worked out before `focused` changes: a second tap finds this field already focused and so
  // drops the selection.
  isAllSelected_ = selection && focused.Get() != this && !text_.empty();
  focused = this;
  const Rect area = FrameOf(object).Bounds();
  Input::StartTextInput(area.min, area.max);
}

void TextField::EndEdit() {
  if (focused.Get() != this) return;
  focused = nullptr;
  Input::StopTextInput();
  composition_.clear();
  isAllSelected_ = false;
  ShowText();
  // A copy, as a listener may set the text.
  onEndEdit.Raise(std::string(text_));
}

void TextField::OnFrame() {
  if (!interactable) EndEdit();
  for (const TextEvent& event : Input::TextEvents()) {
    // Asked again for each event, as an Enter or Escape among them may end the edit, and the rest
    // must then be left alone.
    if (focused.Get() == this) Apply(event);
  }
  ShowCaret();
}

void TextField::Apply(const TextEvent& event) {
  using Kind = TextEvent::Kind;
  const bool changesText = !event.text.empty() || event.kind == Kind::Backspace;
  // A selected text is emptied first, so that what arrives replaces it.
  if (changesText && std::exchange(isAllSelected_, false)) SetText({});
  if (event.kind == Kind::Compose) {
    composition_ = event.text;
    ShowText();
  } else if (event.kind == Kind::Insert) {
    composition_.clear();
    SetText(text_ + event.text);
  } else if (event.kind == Kind::Backspace && composition_.empty()) {
    SetText(WithoutLastCharacter(text_));
  } else if (event.kind == Kind::Enter && isMultiline) {
    SetText(text_ + '\n');
  } else if (event.kind == Kind::Enter || event.kind == Kind::Escape) {
    EndEdit();
  }
}

void TextField::ShowText() {
  if (placeholder) placeholder->SetShown(text_.empty() && composition_.empty());
  if (!label) return;
  label->isPlain = true;
  label->text = text_ + composition_;
}

void TextField::ShowCaret() {
  if (!caret || !label) return;
  if (selection) selection->object.SetShown(isAllSelected_);
  if (isAllSelected_) {
    const Vec2 room = FrameOf(label->object).size;
    selection->size.x = std::min(label->PreferredSize(room.x).x, room.x);
    selection->CenterOn(anchor::kBottomLeft, label->LayoutIn(room).End() - Vec2(selection->size.x / 2, 0));
  }
  const bool isLit = focused.Get() == this && std::fmod(Time::Real(), kBlinkPeriod) < kBlinkPeriod / 2;
  caret->object.SetShown(isLit);
  if (isLit) caret->CenterOn(anchor::kBottomLeft, label->LayoutIn(FrameOf(label->object).size).End());
}

}  // namespace velmarin
