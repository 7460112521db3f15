#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Input.h"

namespace ui {

class Text;

/// One line that the player types into after tapping it. Enter, Escape or a press elsewhere ends the typing.
class TextField final : public Control, public IKeyboardHandler {
public:
    TextField() : Control(0) {}

    const std::string& GetText() const { return text; }
    /// Raises `changed` if the text is new.
    void SetText(std::string value);

    /// Starts the typing, with the caret at the end.
    void Focus();
    void ReleaseFocus();
    bool HasFocus() const;

    void OnText(std::string_view utf8) override;
    void OnKey(Key key) override;

    engine::Event<const std::string&> changed;
    /// Enter was pressed.
    engine::Event<const std::string&> submitted;

private:
    void WhenCreated() override;
    void LateUpdate() override;
    void WhenDisabled() override;
    void WhenClicked(const PointerEvent& event) override;
    void Edit(std::size_t from, std::size_t count, std::u32string_view inserted);
    void ShowText();
    engine::Vec2 CaretPoint(std::size_t index) const;
    std::size_t Length() const;

    std::string text;
    int characterLimit = 20;  // of what can be typed; 0 sets none
    engine::Ref<Text> label;  // its `richText` must be off
    engine::OptionalRef<engine::SceneObject> placeholder;
    engine::Ref<engine::RectTransform> caret;  // a child of the label
    std::size_t _caretIndex = 0;               // in characters

    ENGINE_FIELDS(TextField, text, characterLimit, label, placeholder, caret)
};

}  // namespace ui
