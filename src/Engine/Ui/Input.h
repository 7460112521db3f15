#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/Touch.h"

namespace ui {

enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End };

/// A component that can be typed into while it has the focus.
class IKeyboardHandler {
public:
    virtual void OnText(std::string_view utf8) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnFocusLost() {}

protected:
    ~IKeyboardHandler() = default;
};

/// Where touches and typing enter the game: `Single<ui::Input>()`. They are queued and delivered in the
/// frame's input phase, to the UI before the world. One finger counts at a time: a new one cancels the last.
/// A frame delivers at most one release, so a second tap always meets what the first has left.
class Input final : public engine::Object {
public:
    Input();

    /// Positions are screen pixels with y up; `id` tells fingers apart.
    void PointerDown(int id, engine::Vec2 position);
    void PointerMove(int id, engine::Vec2 position);
    void PointerUp(int id, engine::Vec2 position);
    /// Ends the touch without a click, as when the window loses the focus.
    void CancelPointers();
    void Wheel(engine::Vec2 position, float notches);

    void TypeText(std::string utf8);
    void PressKey(Key key);

    /// Where the pointer was last seen.
    engine::Vec2 PointerPosition() const { return _position; }
    bool IsPointerDown() const { return _touch.has_value(); }
    /// How many touches landed in this frame's input phase: a whole tap may come and go within it.
    int PressesThisFrame() const { return _pressesThisFrame; }
    bool IsPointerOverUi() const;

    /// Sends typing to a component that is an `IKeyboardHandler`, or to none. A press elsewhere ends it.
    void SetFocus(engine::Ref<engine::Component> handler);
    bool HasFocus(const engine::Component& handler) const;
    /// Whether a keyboard should be up.
    bool WantsText() const;

private:
    void Deliver();
    void Press(int id, engine::Vec2 position);
    void EndTouch(std::optional<engine::Vec2> releasedAt);
    IKeyboardHandler* Keyboard() const;

    std::deque<std::function<void()>> _queue;
    std::optional<Touch> _touch;
    int _touchId = 0;
    bool _releasedThisFrame = false;
    int _pressesThisFrame = 0;
    engine::Vec2 _position{0, 0};
    engine::Ref<engine::Component> _focus;
};

}  // namespace ui
