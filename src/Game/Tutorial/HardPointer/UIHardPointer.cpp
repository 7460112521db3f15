/*
 * Points at one interface element by fitting the mask's hole to it and showing a hand there, and
 * locks the scroll view around it, if there is one. Unfocus releases the lock and resets the hand.
 */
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
    hand->Owner().SetActive(!hideHandPointer);
    if (!hideHandPointer && !ignoreScreenBounds) {
        hand->SetPosition(common::UIExtensions::KeepWithinScreenBounds(*hand, HandPadding).position);
    }
    uiContainer->Show();
}

void UIHardPointer::Unfocus() {
    SetTarget(nullptr);
    uiContainer->HideAtOnce();
    // Focus may have moved the hand to keep it on screen, so its offset is cleared for the next
    // target.
    hand->SetAnchoredPosition({});
    hand->Owner().SetActive(true);
    Owner().SetActive(false);
}

// A drag through the hole could scroll the target out of sight, with no way left to bring it back.
void UIHardPointer::SetTarget(engine::Ref<engine::RectTransform> target) {
    // The previous list is unlocked first, so a second Focus without an Unfocus between them does
    // not leave it locked.
    if (_lockedList) {
        _lockedList->SetLocked(false);
    }
    _target = target;
    _lockedList = target ? target->Owner().GetInParents<ui::ScrollView>() : nullptr;
    if (_lockedList) {
        _lockedList->SetLocked(true);
    }
}

}  // namespace tutorial
