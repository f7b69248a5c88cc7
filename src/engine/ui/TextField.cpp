/*
 * Edits one line of text from typed input and keeps the text, placeholder and caret graphics in
 * step with it. While focused, Frame passes typed characters and Backspace to Set, which filters
 * the text, stores it, refreshes the display through Show and then tells the listeners. A click or
 * selection starts an edit; Return, deselection or disabling ends it through EndEdit.
 */
#include "engine/ui/TextField.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {
// The caret shows for the first half of each blink.
constexpr double kBlinkSeconds = 1.0;
}  // namespace

void TextField::SetContentType(ContentType type) {
  contentType_ = type;
  // Filters the present text by the new rule and reports a change: "1a.5" becomes "15" for an
  // integer field.
  Set(text_, true);
}

void TextField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(0, limit);
  Set(text_, true);
}

void TextField::SetTextComponent(Ref<Text> text) {
  textComponent_ = text;
  Show();
}

void TextField::SetPlaceholder(Ref<Graphic> placeholder) {
  placeholder_ = placeholder;
  Show();
}

void TextField::SetCaret(Ref<Graphic> caret) {
  caret_ = caret;
  Show();
}

bool TextField::Accepts(const std::string& before, char32_t c) const {
  // Control characters are refused for every content type, so a newline or tab cannot enter the
  // text.
  if (c < 0x20 || c == 0x7F) return false;
  if (characterLimit_ > 0 && utf8::Length(before) >= static_cast<size_t>(characterLimit_)) return false;
  if (contentType_ == ContentType::Standard) return true;
  if (c >= '0' && c <= '9') return true;
  if (c == '-') return before.empty();
  return c == '.' && contentType_ == ContentType::DecimalNumber && before.find('.') == std::string::npos;
}

std::string TextField::Filtered(const std::string& text) const {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    char32_t c = utf8::Next(text, i);
    // Judged against what was kept so far, not the raw input: in a number field "a-5" yields "-5",
    // since the minus is still first once the "a" is dropped.
    if (Accepts(out, c)) utf8::Append(out, c);
  }
  return out;
}

void TextField::Set(std::string text, bool notify) {
  text = Filtered(text);
  if (text == text_) return Show();
  text_ = std::move(text);
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void TextField::Type(const std::string& typed) {
  std::string text = text_;
  for (size_t i = 0; i < typed.size();) {
    char32_t c = utf8::Next(typed, i);
    if (Accepts(text, c)) utf8::Append(text, c);
  }
  // Handed over once after the loop, so a frame's typing raises at most one change event.
  SetText(std::move(text));
}

void TextField::Focus() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  focusedAt_ = GetWorld().GetTime().unscaledTime;
  Show();
}

void TextField::EndEdit() {
  if (!focused_) return;
  // Cleared before the selection is, so a deselection that comes back through OnDeselect returns
  // at the check above and onEndEdit fires once. The selection is cleared only if it is still this
  // node.
  focused_ = false;
  Show();
  if (EventSystem* events = EventSystem::Find(); events && events->Selected() == &GetNode())
    events->SetSelected(nullptr);
  onEndEdit.Invoke(text_);
}

void TextField::OnPointerClick(PointerEventData&) { Focus(); }

void TextField::OnSelect() { Focus(); }

void TextField::OnDeselect() { EndEdit(); }

void TextField::Frame() {
  Selectable::Frame();
  if (!focused_) return;
  const Input& input = input::Get();
  if (!input.TypedText().empty()) Type(input.TypedText());
  if (input.GetKeyDown(Key::Backspace)) {
    std::string text = text_;
    if (utf8::PopBack(text)) SetText(std::move(text));
  }
  // Comes after typing and Backspace, so input from the same frame is part of the final text.
  // Returning here also keeps the blink below from showing the caret again.
  if (input.GetKeyDown(Key::Return)) return EndEdit();
  if (Graphic* caret = caret_.TryGet()) {
    // Counted from the moment of focus, so the caret starts out visible: 1.25 s later the phase is
    // 0.25 and it shows, at 1.75 s it is hidden.
    double phase = std::fmod(GetWorld().GetTime().unscaledTime - focusedAt_, kBlinkSeconds);
    caret->SetEnabled(phase < kBlinkSeconds / 2);
  }
}

void TextField::Show() {
  Text* text = textComponent_.TryGet();
  if (text) {
    text->SetRichText(false);
    text->SetText(text_);
  }
  if (Graphic* placeholder = placeholder_.TryGet()) placeholder->SetEnabled(text_.empty() && !focused_);
  Graphic* caret = caret_.TryGet();
  if (!caret) return;
  caret->SetEnabled(focused_);
  if (text && focused_) {
    // The caret stands after the last character, in the text's rectangle.
    const TextLayoutResult& laid = text->Layout();
    RectTransform& rect = caret->Rect();
    // The caret point is in the text's space, so it goes through world space into that of the
    // caret's parent.
    Vec3 at = text->GetTransform().TransformPoint(Vec3(laid.caret.x, laid.caret.y, 0));
    Transform* parent = rect.Parent();
    Vec3 local = parent ? parent->InverseTransformPoint(at) : at;
    rect.SetLocalPosition({local.x, local.y, rect.LocalPosition().z});
  }
}

void TextField::Enabled() {
  Selectable::Enabled();
  Show();
}

void TextField::Disabled() {
  Selectable::Disabled();
  EndEdit();
}

}  // namespace engine
