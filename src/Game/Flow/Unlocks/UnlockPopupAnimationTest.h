#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Flow/Unlocks/UnlockAnimationData.h"

namespace flow {

class UnlockPopupAnimation;

/// For developers: shows two unlock popups in a row, and unlocks nothing.
class UnlockPopupAnimationTest final : public engine::Component {
public:
    void Test() { Start(ShowBoth()); }

private:
    engine::Routine ShowBoth();

    engine::Ref<UnlockPopupAnimation> popupAnimation;
    engine::Ref<engine::RectTransform> flyToTargetRect;
    UnlockAnimationData unlockAnimationData1;
    UnlockAnimationData unlockAnimationData2;

    ENGINE_FIELDS(UnlockPopupAnimationTest, popupAnimation, flyToTargetRect, unlockAnimationData1,
                  unlockAnimationData2)
};

}  // namespace flow
