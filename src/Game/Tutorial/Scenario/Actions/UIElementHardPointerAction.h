#pragma once

#include <memory>

#include "Game/Tutorial/Scenario/Anchors/AnchorTypes.h"
#include "Game/Tutorial/Scenario/ConfiguredAction.h"

namespace tutorial {

class IUIAnchor;
class UIHardPointer;

class UIHardPointerConfig final : public ScenarioActionConfig {
public:
    UIAnchorType uiAnchor{};
    bool tapToAnyPlace = false;
    bool hideOnInnerActionComplete = false;  // only together with `tapToAnyPlace`
    bool hideHandPointer = false;
    bool ignoreScreenBounds = false;
    engine::OptionalRef<ScenarioActionConfig>
        innerAction;  // runs while the pointer shows; taps wait for its end

    ENGINE_FIELDS(UIHardPointerConfig, uiAnchor, tapToAnyPlace, hideOnInnerActionComplete, hideHandPointer,
                  ignoreScreenBounds, innerAction)
};

/// The step that points at an anchor, as soon as there is one, and completes when it is tapped.
class UIElementHardPointerAction final : public ConfiguredAction<UIHardPointerConfig> {
public:
    /// `innerAction` may be null.
    UIElementHardPointerAction(const UIHardPointerConfig& config, int index,
                               engine::Ref<UIHardPointer> pointer,
                               std::shared_ptr<ScenarioAction> innerAction)
        : ConfiguredAction(config, index), _pointer(pointer), _innerAction(std::move(innerAction)) {}

    void Launch() override;
    void Release() override { ForceCancel(); }
    void ForceCancel() override;

private:
    void OnAnchorRegistered(UIAnchorType type);
    void PointAt(engine::Ref<IUIAnchor> anchor);
    void OnInnerActionComplete();
    void OnTap();
    void StopPointing();

    engine::Ref<UIHardPointer> _pointer;
    std::shared_ptr<ScenarioAction> _innerAction;
    engine::Ref<IUIAnchor> _anchor;
    bool _isComplete = false;
    bool _waitsForAnchor = false;
    bool _waitsForInnerAction = false;
};

}  // namespace tutorial
