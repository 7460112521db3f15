/*
 * Turns pointer and keyboard calls into queued closures and runs them in order during the input
 * phase. The state they touch, such as the current touch, the pointer position and the focus,
 * therefore changes at delivery and not at the call. Pointer events drive one touch, while typing
 * goes to the focused component as it is when the event's turn comes.
 */
#include "Engine/Ui/Input.h"

#include <utility>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/HitTest.h"

namespace ui {

Input::Input() {
    engine::FrameLoop::On(engine::Phase::Input).Subscribe(this, &Input::Deliver);
}

void Input::PointerDown(int id, engine::Vec2 position) {
    _queue.emplace_back([=, this] { Press(id, position); });
}

void Input::PointerMove(int id, engine::Vec2 position) {
    _queue.emplace_back([=, this] {
        // While a touch lasts, other fingers do not move the pointer. Without one, any move
        // updates the position.
        if (_touch && id != _touchId) {
            return;
        }
        _position = position;
        if (_touch) {
            _touch->Move(position);
        }
    });
}

void Input::PointerUp(int id, engine::Vec2 position) {
    _queue.emplace_back([=, this] {
        // A finger whose touch was cancelled by a newer one no longer matches, so lifting it does
        // not end the newer touch.
        if (id == _touchId) {
            EndTouch(position);
        }
    });
}

void Input::CancelPointers() {
    _queue.emplace_back([this] { EndTouch(std::nullopt); });
}

void Input::Wheel(engine::Vec2 position, float notches) {
    _queue.emplace_back([=] { Touch::TurnWheel(position, notches); });
}

void Input::TypeText(std::string utf8) {
    _queue.emplace_back([this, utf8 = std::move(utf8)] {
        if (IKeyboardHandler* keyboard = Keyboard()) {
            keyboard->OnText(utf8);
        }
    });
}

void Input::PressKey(Key key) {
    _queue.emplace_back([=, this] {
        if (IKeyboardHandler* keyboard = Keyboard()) {
            keyboard->OnKey(key);
        }
    });
}

bool Input::IsPointerOverUi() const {
    return !RaycastUi(_position).empty();
}

void Input::SetFocus(engine::Ref<engine::Component> handler) {
    if (handler == _focus) {
        return;
    }
    // The focus changes hands before the old handler hears of it, so a handler that asks or sets
    // the focus in its callback meets the new state.
    if (const auto previous = std::exchange(_focus, std::move(handler)).As<IKeyboardHandler>()) {
        previous->OnFocusLost();
    }
}

bool Input::HasFocus(const engine::Component& handler) const {
    return _focus == &handler;
}

bool Input::WantsText() const {
    return Keyboard() != nullptr;
}

void Input::Deliver() {
    // A component that is no longer visible loses the focus before any of this frame's typing is
    // delivered.
    if (_focus && !AppearanceOf(_focus->Owner()).visible) {
        SetFocus(nullptr);
    }
    _releasedThisFrame = false;
    _pressesThisFrame = 0;
    // Events behind a release stay queued for the next frame, in their order.
    while (!_queue.empty() && !_releasedThisFrame) {
        const std::function<void()> next = std::move(_queue.front());
        // Taken off before it runs, so an event that fails is not delivered again.
        _queue.pop_front();
        engine::Guarded(next);
    }
}

void Input::Press(int id, engine::Vec2 position) {
    EndTouch(std::nullopt);
    ++_pressesThisFrame;
    _touchId = id;
    _position = position;
    _touch.emplace().Press(position);
    // Checked after the press has been delivered, so a component that takes the focus while its
    // own object is pressed keeps it.
    if (_focus && _touch->Pressed() != &_focus->Owner()) {
        SetFocus(nullptr);
    }
}

void Input::EndTouch(std::optional<engine::Vec2> releasedAt) {
    // The member is emptied first, so callbacks of the release or cancel already find no pointer
    // down.
    std::optional<Touch> touch = std::exchange(_touch, std::nullopt);
    if (touch && releasedAt) {
        _position = *releasedAt;
        _releasedThisFrame = true;
        touch->Release(*releasedAt);
    } else if (touch) {
        touch->Cancel();
    }
}

IKeyboardHandler* Input::Keyboard() const {
    return _focus && _focus->IsLive() ? _focus.As<IKeyboardHandler>().Get() : nullptr;
}

}  // namespace ui
