/*
 * Enters an interface anchor in the shared registry, either on creation or when a screen sets it
 * up.
 */
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"

namespace tutorial {

ENGINE_REGISTER(UIAnchor, &UIAnchor::OnViewTap)

void UIAnchor::SetUp(UIAnchorType type, engine::Ref<engine::RectTransform> rect) {
    engine::Guarded([&] {
        if (type == UIAnchorType::Undefined) {
            throw engine::ArgumentOutOfRangeError("type");
        }
        // Checked before the registry is touched, so a failure keeps the old entry.
        rectTransform = engine::Require(rect, "rect");
        // Done while anchorType still holds the old type.
        UIAnchorService::Instance().Unregister(*this);
        anchorType = type;
        UIAnchorService::Instance().Replace(this);
    });
}

void UIAnchor::WhenCreated() {
    if (anchorType != UIAnchorType::Undefined) {
        UIAnchorService::Instance().Replace(this);
    }
}

}  // namespace tutorial
