/*
 * Registers the two-state switchers and holds their longer bodies. Those that work on optional
 * links test each link first, so a switcher with one side left empty still changes the other.
 */
#include "Game/Common/Switchers/Switchers.h"

#include "Engine/Assets/Register.h"

namespace common {

ENGINE_REGISTER(AbstractSwitcher, &AbstractSwitcher::SetFirst, &AbstractSwitcher::SetSecond)
ENGINE_REGISTER(BehaviourSwitcher)
ENGINE_REGISTER(SceneObjectSwitcher)
ENGINE_REGISTER(ColorSwitcher)
ENGINE_REGISTER(TextColorSwitcher)
ENGINE_REGISTER(SpriteImageSwitcher)
ENGINE_REGISTER(TextSwitcher)
ENGINE_REGISTER(RectAnchorsSwitcher)
ENGINE_REGISTER(UIAnimatorSwitcher)

void BehaviourSwitcher::Enable(bool first) {
    if (behaviour1) {
        behaviour1->SetEnabled(first);
    }
    if (behaviour2) {
        behaviour2->SetEnabled(!first);
    }
}

void SceneObjectSwitcher::Swap(const engine::Ref<engine::SceneObject>& shown,
                               const engine::Ref<engine::SceneObject>& hidden) {
    if (shown) {
        shown->SetActive(true);
    }
    // Hiding comes last, so if both fields link the same object, it ends up hidden.
    if (hidden) {
        hidden->SetActive(false);
    }
}

void RectAnchorsSwitcher::Apply(engine::Vec2 min, engine::Vec2 max) {
    if (rectTransform) {
        rectTransform->SetAnchors(min, max);
    }
}

// Without a rectangle the stored anchors keep their values.
void RectAnchorsSwitcher::Save(engine::Vec2& min, engine::Vec2& max) const {
    if (rectTransform) {
        min = rectTransform->AnchorMin();
        max = rectTransform->AnchorMax();
    }
}

void UIAnimatorSwitcher::SetSecond() {
    // This link is not an optional one and is used untested, so it must be set.
    uiAnimator->Stop();
    if (resetAnimationOnSwitch) {
        uiAnimator->SetProgress(0);
    }
    uiAnimator->ApplySettings();
}

}  // namespace common
