#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Tutorial/Scenario/Anchors/AnchorRegistry.h"
#include "Game/Tutorial/Scenario/Anchors/AnchorTypes.h"

namespace tutorial {

class IUIAnchor {
public:
    virtual ~IUIAnchor() = default;

    virtual engine::Ref<engine::RectTransform> GetRectTransform() const = 0;
    virtual UIAnchorType GetAnchorType() const = 0;

    /// The anchored control was used.
    engine::Event<> OnTap;
};

using UIAnchorService = AnchorRegistry<UIAnchorType, IUIAnchor>;

/// Marks an interface element for scenarios to point at. The newest anchor of a type stands for it.
class UIAnchor final : public engine::Component, public IUIAnchor {
public:
    /// For screens that anchor a control at run time. A failure is logged and changes nothing.
    void SetUp(UIAnchorType type, engine::Ref<engine::RectTransform> rect);

    /// Screens call this, or bind it, when the anchored control is used.
    void OnViewTap() { OnTap.Raise(); }

    engine::Ref<engine::RectTransform> GetRectTransform() const override { return rectTransform; }
    UIAnchorType GetAnchorType() const override { return anchorType; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override { UIAnchorService::Instance().Unregister(*this); }

    UIAnchorType anchorType = UIAnchorType::Undefined;
    engine::OptionalRef<engine::RectTransform> rectTransform;  // what the pointer frames

    ENGINE_FIELDS(UIAnchor, anchorType, rectTransform)
};

}  // namespace tutorial
