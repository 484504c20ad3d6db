/*
 * Holds the entry as UTF-8 in text_ and edits it as decoded code points, so the limit and
 * Backspace count characters, not bytes. Typed text passes OnTextInput, where Accepts filters it,
 * then SetText, which reports a change, and SetTextWithoutNotify, which cuts to the limit and
 * redraws through Show. Focus lives in focused_ and in the event system's selection, and an edit
 * ends when focused_ drops.
 */
#include "engine/ui/InputField.h"

#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::SetTextWithoutNotify(const std::string& text) {
  std::u32string cps = Utf8::Decode(text);
  if (characterLimit_ > 0 && cps.size() > static_cast<std::size_t>(characterLimit_)) cps.resize(static_cast<std::size_t>(characterLimit_));
  text_ = Utf8::Encode(cps);
  Show();
}

void InputField::SetText(const std::string& text) {
  // The old text is compared with the stored result, after the limit has cut it. With a limit of
  // 3, setting "abcd" over "abc" reports nothing.
  const std::string before = text_;
  SetTextWithoutNotify(text);
  if (text_ != before) onValueChanged_.Invoke(text_);
}

bool InputField::Accepts(char32_t c, std::size_t position) const {
  const bool digit = c >= U'0' && c <= U'9';
  const bool letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
  switch (contentType_) {
    // The position is the number of code points already before the new one, so a minus passes only
    // as the first character.
    case ContentType::IntegerNumber: return digit || (c == U'-' && position == 0 && text_.find('-') == std::string::npos);
    case ContentType::DecimalNumber:
      return digit || (c == U'.' && text_.find('.') == std::string::npos) || (c == U'-' && position == 0);
    case ContentType::Pin: return digit;
    case ContentType::Alphanumeric: return digit || letter;
    case ContentType::Name: return letter || c == U' ' || c == U'\'' || c > 0x7F;
    case ContentType::EmailAddress: return digit || letter || std::u32string_view(U"@.!#$%&'*+-/=?^_`{|}~").find(c) != std::u32string_view::npos;
    case ContentType::Standard:
    case ContentType::Password: return c >= 0x20 && c != 0x7F;
  }
  return false;
}

void InputField::OnTextInput(const std::string& utf8) {
  if (!focused_ || !IsInteractable()) return;
  std::u32string cps = Utf8::Decode(text_);
  for (char32_t c : Utf8::Decode(utf8)) {
    if (characterLimit_ > 0 && cps.size() >= static_cast<std::size_t>(characterLimit_)) break;
    // A refused character is skipped and the rest still count: "1a2" typed into an empty integer
    // field gives "12".
    if (Accepts(c, cps.size())) cps.push_back(c);
  }
  SetText(Utf8::Encode(cps));
}

void InputField::OnEditKey(EditKey key) {
  if (!focused_) return;
  if (key == EditKey::Backspace) {
    std::u32string cps = Utf8::Decode(text_);
    if (!cps.empty()) cps.pop_back();
    SetText(Utf8::Encode(cps));
  } else {
    DeactivateInputField();
  }
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused_ = true;
  EventSystem::Main().SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the selection and the listeners are touched, so a call back into this method
  // returns at the check above and the end is not reported twice.
  focused_ = false;
  if (EventSystem::Main().currentSelectedGameObject() == gameObject()) EventSystem::Main().SetSelectedGameObject(nullptr);
  onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
  e.Use();
  ActivateInputField();
}

void InputField::Update() {
  // A press elsewhere took the selection away.
  if (focused_ && EventSystem::Main().currentSelectedGameObject() != gameObject()) {
    // The selection already belongs to something else, so it is left alone here.
    focused_ = false;
    onEndEdit_.Invoke(text_);
  }
}

// Disabling a focused field also ends the edit and reports its text.
void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Show() {
  if (textComponent_) {
    // One asterisk stands for each code point, so a two-byte letter does not show as two.
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin)
      textComponent_->SetText(std::string(Utf8::Decode(text_).size(), '*'));
    else
      textComponent_->SetText(text_);
  }
  if (placeholder_) placeholder_->SetEnabled(text_.empty());
}

void InputField::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  textComponent_ = map.Map(textComponent_);
  placeholder_ = map.Map(placeholder_);
}

}  // namespace engine
