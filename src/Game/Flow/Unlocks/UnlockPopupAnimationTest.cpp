/*
 * Plays two popups back to back. The second request arrives while the first is still closing, so
 * it also goes through the popup's wait for Idle.
 */
#include "Game/Flow/Unlocks/UnlockPopupAnimationTest.h"

#include "Engine/Assets/Register.h"
#include "Engine/Scene/RectTransform.h"
#include "Game/Flow/Unlocks/UnlockPopupAnimation.h"

namespace flow {

ENGINE_REGISTER(UnlockPopupAnimationTest, &UnlockPopupAnimationTest::Test)

engine::Routine UnlockPopupAnimationTest::ShowBoth() {
    popupAnimation->Owner().SetActive(true);
    co_await popupAnimation->ShowUnlockAnimation(unlockAnimationData1, flyToTargetRect);
    co_await popupAnimation->ShowUnlockAnimation(unlockAnimationData2, flyToTargetRect);
}

}  // namespace flow
