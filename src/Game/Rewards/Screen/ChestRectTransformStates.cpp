/*
 * Moves a chest's picture between two stored sets of anchors, at once or frame by frame along a
 * curve, with its offset from the anchors zeroed at each step.
 */
#include "Game/Rewards/Screen/ChestRectTransformStates.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/RectTransform.h"

namespace rewards {

ENGINE_REGISTER(ChestRectTransformStates)

void ChestRectTransformStates::SetDefaultScale() {
    rectTransform->SetLocalScale(engine::Vec3(1));
}

engine::Routine ChestRectTransformStates::ToTopAnimation() {
    // The timer grows before it is used, so the last pass is at or past the full duration; a
    // duration of zero skips the loop and moves nothing.
    for (float timer = 0; timer < toTopAnimationDuration;) {
        timer += engine::Time::Delta();
        const float way = engine::Clamp01(toTopCurve.Evaluate(timer / toTopAnimationDuration));
        Apply({engine::Lerp(startAnchors.MinAnchors, topAnchors.MinAnchors, way),
               engine::Lerp(startAnchors.MaxAnchors, topAnchors.MaxAnchors, way)});
        co_await engine::NextFrame{};
    }
}

void ChestRectTransformStates::Apply(const AnchorsData& anchors) {
    rectTransform->SetAnchors(anchors.MinAnchors, anchors.MaxAnchors);
    rectTransform->SetAnchoredPosition({});
}

AnchorsData ChestRectTransformStates::Current() const {
    return {rectTransform->AnchorMin(), rectTransform->AnchorMax()};
}

}  // namespace rewards
