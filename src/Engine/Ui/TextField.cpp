/*
 * Edits a line of text at a caret and mirrors it in a label. The text is stored as UTF-8, but the
 * caret and all lengths count decoded code points, so Edit decodes, replaces and encodes again.
 * Typing and deleting go through Edit to SetText, which refreshes the label and raises the event.
 * Input holds the focus, and LateUpdate shows the caret to match it.
 */
#include "Engine/Ui/TextField.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Text.h"

namespace ui {

ENGINE_REGISTER(TextField)

void TextField::SetText(std::string value) {
    if (value != text) {
        text = std::move(value);
        // With the caret at 8, a new text of 5 characters pulls it back to 5.
        _caretIndex = std::min(_caretIndex, Length());
        ShowText();
        changed.Raise(text);
    }
}

void TextField::Focus() {
    _caretIndex = Length();
    engine::Single<Input>().SetFocus(this);
}

void TextField::ReleaseFocus() {
    if (HasFocus()) {
        engine::Single<Input>().SetFocus({});
    }
}

bool TextField::HasFocus() const {
    return engine::Single<Input>().HasFocus(*this);
}

void TextField::OnText(std::string_view utf8) {
    std::u32string typed = engine::DecodeUtf8(utf8);
    // Drops control characters, line breaks and tabs among them.
    std::erase_if(typed, [](char32_t code) { return code < U' ' || code == U'\x7F'; });
    if (const auto limit = static_cast<std::size_t>(characterLimit); characterLimit > 0) {
        // A limit of 10 with 8 characters present leaves room for 2. The inner minimum keeps the
        // unsigned subtraction from wrapping when the text is already over the limit.
        typed = typed.substr(0, limit - std::min(limit, Length()));
    }
    Edit(_caretIndex, 0, typed);
}

void TextField::OnKey(Key key) {
    const std::size_t previous = _caretIndex > 0 ? _caretIndex - 1 : 0;
    switch (key) {
        case Key::Backspace:
            // At the start of the text both numbers are 0, so nothing is removed.
            Edit(previous, _caretIndex - previous, {});
            break;
        case Key::Delete:
            // At the end there is nothing left to replace, and the text stays the same.
            Edit(_caretIndex, 1, {});
            break;
        case Key::Left:
            _caretIndex = previous;
            break;
        case Key::Right:
            _caretIndex = std::min(_caretIndex + 1, Length());
            break;
        case Key::Home:
            _caretIndex = 0;
            break;
        case Key::End:
            _caretIndex = Length();
            break;
        case Key::Enter:
            // Comes before the event, so that a listener can take the focus again and keep it.
            ReleaseFocus();
            submitted.Raise(text);
            break;
        case Key::Escape:
            ReleaseFocus();
            break;
    }
}

void TextField::WhenCreated() {
    ShowText();
    caret->Owner().SetActive(false);
}

void TextField::LateUpdate() {
    if (!IsInteractable()) {
        ReleaseFocus();
    }
    caret->Owner().SetActive(HasFocus());
    if (HasFocus()) {
        caret->SetLocalPosition(engine::Vec3(CaretPoint(_caretIndex), 0));
    }
}

void TextField::WhenDisabled() {
    Control::WhenDisabled();
    ReleaseFocus();
}

void TextField::WhenClicked(const PointerEvent& event) {
    Focus();
    const float x = ScreenToLocal(label->GetRect(), event.position).x;
    // Starts from the end, where Focus put the caret, and steps left past each midpoint: between
    // carets at 10 and 20, a click at 14 lands on the left one.
    while (_caretIndex > 0 && x < (CaretPoint(_caretIndex - 1).x + CaretPoint(_caretIndex).x) / 2) {
        --_caretIndex;
    }
}

void TextField::Edit(std::size_t from, std::size_t count, std::u32string_view inserted) {
    // Set before SetText, so that listeners to the change already see the new caret.
    _caretIndex = from + inserted.size();
    SetText(engine::EncodeUtf8(engine::DecodeUtf8(text).replace(from, count, inserted)));
}

void TextField::ShowText() {
    label->SetText(text);
    if (placeholder) {
        placeholder->SetActive(text.empty());
    }
}

engine::Vec2 TextField::CaretPoint(std::size_t index) const {
    const engine::TextLayout& layout = label->Layout();
    // The caret after the last character has no character of its own and takes the layout's end.
    const engine::Vec2 pen = index < layout.characters.size() ? layout.characters[index].pen : layout.end;
    return pen + engine::Vec2(0, layout.capitalHeight / 2);
}

std::size_t TextField::Length() const {
    return engine::DecodeUtf8(text).size();
}

}  // namespace ui
