#include "Game/Tutorial/HardPointer/UIHardPointer.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/HoleMask.h"
#include "Engine/Ui/ScrollView.h"

namespace tutorial {

ENGINE_REGISTER(UIHardPointer, &UIHardPointer::OnTap)

void UIHardPointer::Focus(engine::Ref<engine::RectTransform> rectTransform, bool tapOnAntPlace,
                          bool hideHandPointer, bool ignoreScreenBounds) {
    Owner().SetActive(true);
    invisibleScreen->SetActive(tapOnAntPlace);
    mask->FitTo(rectTransform);
    SetTarget(rectTransform);
    _ignoreScreenBounds = ignoreScreenBounds;
    hand->Owner().SetActive(!hideHandPointer);
    PlaceHand();
    uiContainer->Show();
}

void UIHardPointer::Unfocus() {
    SetTarget(nullptr);
    uiContainer->HideAtOnce();
    hand->SetAnchoredPosition({});
    hand->Owner().SetActive(true);
    Owner().SetActive(false);
}

// A drag through the hole could scroll the target out of sight, with no way left to bring it back.
void UIHardPointer::SetTarget(engine::Ref<engine::RectTransform> target) {
    if (_lockedList) {
        _lockedList->SetLocked(false);
    }
    _target = target;
    _lockedList = target ? target->Owner().GetInParents<ui::ScrollView>() : nullptr;
    if (_lockedList) {
        _lockedList->SetLocked(true);
    }
}

void UIHardPointer::PlaceHand() {
    if (!_target) {
        return;
    }
    // Near the bottom of the screen the hand comes from above, or it would be pushed off its target.
    const engine::Vec2 center = ui::ScreenRect(*_target).Center();
    const bool fromAbove = center.y < hand->WorldRect().Height() + HandPadding.bottom;
    const float tipInset = std::min(hand->Pivot().y, 1 - hand->Pivot().y);
    hand->SetPivot({hand->Pivot().x, fromAbove ? tipInset : 1 - tipInset});
    hand->Owner().Child(0)->GetTransform().SetLocalScale({1, fromAbove ? -1 : 1, 1});
    hand->SetPosition({center, 0});
    if (!_ignoreScreenBounds) {
        hand->SetPosition(common::UIExtensions::KeepWithinScreenBounds(*hand, HandPadding).position);
    }
}

}  // namespace tutorial
