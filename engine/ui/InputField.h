#pragma once
// A one-line text entry. A click focuses it (it becomes the selected object and receives typed
// text); Enter or a press elsewhere ends the edit and reports the text. Content types limit what can
// be typed; the character limit counts code points (0 = none).
#include <string>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Text;
class Graphic;

class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);  // reports onValueChanged when it changes
  void SetTextWithoutNotify(const std::string& text);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int n) { characterLimit_ = n < 0 ? 0 : n; }
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType t) { contentType_ = t; }
  Text* textComponent() const { return textComponent_; }
  void SetTextComponent(Text* t) { textComponent_ = t; Show(); }
  Graphic* placeholder() const { return placeholder_; }
  void SetPlaceholder(Graphic* g) { placeholder_ = g; Show(); }
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  UIEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
  UIEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

  void OnPointerClick(PointerEventData& e) override;
  void OnTextInput(const std::string& utf8) override;
  void OnEditKey(EditKey key) override;
  void Update() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

  // Whether one code point may be typed at this position.
  bool Accepts(char32_t c, std::size_t position) const;

 private:
  void Show();
  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  Text* textComponent_ = nullptr;
  Graphic* placeholder_ = nullptr;
  bool focused_ = false;
  UIEvent<const std::string&> onValueChanged_;
  UIEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
