/*
 * Copies anchors and position between the rectangle and two stored places.
 */
#include "Game/Flow/Windows/RectAnchorsSwitcher.h"

#include "Engine/Assets/Register.h"

namespace flow {

ENGINE_REGISTER(RectAnchorsSwitcher, &RectAnchorsSwitcher::SetFirst, &RectAnchorsSwitcher::SetSecond)

void RectAnchorsSwitcher::Apply(const AnchorsData& anchors) {
    rectTransform->SetAnchors(anchors.MinAnchors, anchors.MaxAnchors);
    rectTransform->SetAnchoredPosition(anchors.AnchoredPosition);
}

auto RectAnchorsSwitcher::Current() const -> AnchorsData {
    // The maximum comes first here, in the field order of `AnchorsData`, while `SetAnchors` takes
    // the minimum first.
    return {rectTransform->AnchorMax(), rectTransform->AnchorMin(), rectTransform->AnchoredPosition()};
}

}  // namespace flow
