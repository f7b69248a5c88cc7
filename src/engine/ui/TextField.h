#pragma once
// A text field: a tap focuses it, typed text and Backspace edit it, Return or a
// tap elsewhere ends the edit. The text is always shown literally, never as markup.

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

// What a field accepts: anything, a whole number, or a decimal number (with "." as its point).
enum class ContentType { Standard, IntegerNumber, DecimalNumber };

class TextField final : public Selectable, public PointerClickHandler {
 public:
  // Every edit, with the whole text.
  AuthoredEvent<const std::string&> onValueChanged;
  // The end of an edit, with the whole text.
  AuthoredEvent<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  // Sets the text (cut to what the field accepts) and tells the listeners when it changed.
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  ContentType GetContentType() const { return contentType_; }
  void SetContentType(ContentType type);
  // The most characters the field takes (0: no limit).
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  void SetTextComponent(Ref<Text> text);
  // Shown while the field is empty.
  void SetPlaceholder(Ref<Graphic> placeholder);
  // A thin graphic placed after the text and blinking while the field is focused.
  void SetCaret(Ref<Graphic> caret);
  bool IsFocused() const { return focused_; }
  void Focus();
  // Ends the edit (telling onEndEdit) and lets the field go.
  void EndEdit();

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void Enabled() override;
  void Disabled() override;
  void Frame() override;

 private:
  void Set(std::string text, bool notify);
  // Whether a character may go after `before`.
  bool Accepts(const std::string& before, char32_t c) const;
  std::string Filtered(const std::string& text) const;
  void Type(const std::string& typed);
  void Show();

  std::string text_;
  ContentType contentType_ = ContentType::Standard;
  int characterLimit_ = 0;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  Ref<Graphic> caret_;
  bool focused_ = false;
  double focusedAt_ = 0;

  ENGINE_CLASS(TextField, Selectable, (onValueChanged, onEndEdit, EndEdit), (),
               (text_, contentType_, characterLimit_, textComponent_, placeholder_, caret_))
};

}  // namespace engine
