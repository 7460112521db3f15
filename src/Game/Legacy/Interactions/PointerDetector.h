/*
 * Connects the interface's pointer events to any number of listeners. The three handler methods
 * differ only in the listener method they name; `Tell` does the calling for all of them, so error
 * handling lives in one place.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/PointerEvent.h"
#include "Game/Legacy/Interactions/ListenerSet.h"

namespace legacy {

// The methods have empty bodies, so a listener overrides only those it needs.
class IPointerListener {
public:
    virtual ~IPointerListener() = default;

    virtual void OnPointerClick(const ui::PointerEvent&) {}
    virtual void OnPointerDown(const ui::PointerEvent&) {}
    virtual void OnPointerUp(const ui::PointerEvent&) {}
};

/// Passes the presses on its object to its listeners. One listener's error is logged and stops no other.
class PointerDetector final : public engine::Component, public ui::IPointerHandler {
public:
    // Adding the same listener twice has no further effect, so one `RemoveListener` is enough.
    void AddListener(engine::Ref<IPointerListener> listener) { _listeners.Add(listener); }
    void RemoveListener(engine::Ref<IPointerListener> listener) { _listeners.Remove(listener); }

    void OnPointerClick(const ui::PointerEvent& event) override {
        Tell(&IPointerListener::OnPointerClick, event);
    }
    void OnPointerDown(const ui::PointerEvent& event) override {
        Tell(&IPointerListener::OnPointerDown, event);
    }
    void OnPointerUp(const ui::PointerEvent& event) override { Tell(&IPointerListener::OnPointerUp, event); }

private:
    // `hear` points to a virtual method, so the listener's own override runs.
    void Tell(void (IPointerListener::*hear)(const ui::PointerEvent&), const ui::PointerEvent& event) const;

    ListenerSet<IPointerListener> _listeners;
};

}  // namespace legacy
