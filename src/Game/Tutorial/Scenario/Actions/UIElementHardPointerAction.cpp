/*
 * Focuses the pointer on a UI anchor and completes on a tap. If the anchor is not registered yet,
 * the step waits for the registry to announce it, and both ways meet in PointAt. An optional inner
 * action starts there, and until it completes taps have no effect. Three flags carry the state:
 * waiting for the anchor, waiting for the inner action, and complete.
 */
#include "Game/Tutorial/Scenario/Actions/UIElementHardPointerAction.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Tutorial/HardPointer/UIHardPointer.h"
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"

namespace tutorial {

ENGINE_REGISTER(UIHardPointerConfig)

void UIElementHardPointerAction::Launch() {
    // OnStart and the subscriptions must not be repeated while the step waits for its anchor or
    // after it has completed.
    if (_isComplete || _waitsForAnchor) {
        return;
    }
    OnStart.Raise();
    UIAnchorService& anchors = UIAnchorService::Instance();
    if (const engine::Ref<IUIAnchor> anchor = anchors.Find(_config->uiAnchor)) {
        PointAt(anchor);
    } else {
        engine::Log::Warning("Anchor with type " + engine::EnumName(_config->uiAnchor) +
                             " is not registered");
        _waitsForAnchor = true;
        anchors.OnAnchorRegistered.Subscribe(this, &UIElementHardPointerAction::OnAnchorRegistered);
    }
}

void UIElementHardPointerAction::ForceCancel() {
    engine::Guarded([this] {
        UIAnchorService::Instance().OnAnchorRegistered.Unsubscribe(this);
        if (_innerAction) {
            _innerAction->OnComplete.Unsubscribe(this);
        }
        StopPointing();
        _waitsForInnerAction = false;
    });
}

void UIElementHardPointerAction::OnAnchorRegistered(UIAnchorType type) {
    // The registry announces every type, so others are ignored. It stores the anchor before
    // raising the event, which is why Find can return it here.
    if (type == _config->uiAnchor && std::exchange(_waitsForAnchor, false)) {
        UIAnchorService::Instance().OnAnchorRegistered.Unsubscribe(this);
        PointAt(UIAnchorService::Instance().Find(type));
    }
}

void UIElementHardPointerAction::PointAt(engine::Ref<IUIAnchor> anchor) {
    engine::Guarded([&] {
        _anchor = anchor;
        const engine::Ref<engine::RectTransform> rect = anchor->GetRectTransform();
        if (rect && common::UIExtensions::IsActiveInHierarchy(*rect)) {
            _pointer->Focus(rect, _config->tapToAnyPlace, _config->hideHandPointer,
                            _config->ignoreScreenBounds);
        } else {
            // Only the focus is skipped: the tap subscriptions and the inner action below still go
            // ahead.
            common::Logger::LogError(this, "Hard pointer skipped because target is not active. Target: " +
                                               engine::EnumName(_config->uiAnchor));
        }
        anchor->OnTap.Subscribe(this, &UIElementHardPointerAction::OnTap);
        if (_config->tapToAnyPlace) {
            _pointer->OnHoverTap.Subscribe(this, &UIElementHardPointerAction::OnTap);
        }
        if (_innerAction) {
            // The flag and the subscription come before Launch because an inner action may
            // complete inside its own Launch.
            _waitsForInnerAction = true;
            _innerAction->OnComplete.Subscribe(this, &UIElementHardPointerAction::OnInnerActionComplete);
            _innerAction->Launch();
        }
    });
}

void UIElementHardPointerAction::OnInnerActionComplete() {
    _innerAction->OnComplete.Unsubscribe(this);
    _waitsForInnerAction = false;
    // With both options set, the end of the inner action counts as the tap. Otherwise the player
    // still has to tap.
    if (_config->hideOnInnerActionComplete && _config->tapToAnyPlace) {
        OnTap();
    }
}

void UIElementHardPointerAction::OnTap() {
    // A tap during the inner action is dropped, not remembered. The exchange keeps a tap reported
    // by both the anchor and the hover from completing the step twice.
    if (!_waitsForInnerAction && !std::exchange(_isComplete, true)) {
        // The pointer is let go before OnComplete, since a listener may start another step that
        // focuses the same pointer.
        StopPointing();
        OnComplete.Raise();
    }
}

void UIElementHardPointerAction::StopPointing() {
    if (_anchor) {
        _anchor->OnTap.Unsubscribe(this);
    }
    if (_pointer) {
        _pointer->OnHoverTap.Unsubscribe(this);
        _pointer->Unfocus();
    }
}

}  // namespace tutorial
