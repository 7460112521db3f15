/*
 * Follows a page's visibility and brings the tab's animator and toggle in line with it. The
 * animator is reached in two ways: by the registered tab handler, and by the page's visibility
 * events, which also correct the toggle.
 */
#include "Game/Flow/UIScripts/Navigation/NavBarAnimation.h"

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Register.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"

namespace flow {

ENGINE_REGISTER(NavBarAnimation, &NavBarAnimation::OnNavBarTabChanged)

void NavBarAnimation::WhenEnabled() {
    uiView->visibilityChanged.SubscribeWhileEnabled(this, &NavBarAnimation::OnVisibilityChanged);
}

void NavBarAnimation::OnVisibilityChanged(ui::Visibility visibility) {
    if (needLogs) {
        common::Logger::LogDebug(
            this,
            fmt::format("VisibilityChanged {} {}", uiToggle->Owner().Name(), engine::EnumName(visibility)),
            true);
    }
    // Reacts as a transition starts, and ignores the other visibility values. The anchor is told
    // of openings only.
    if (visibility == ui::Visibility::IsShowing) {
        SetToggle(true);
        uiAnchor->OnViewTap();
    } else if (visibility == ui::Visibility::IsHiding) {
        SetToggle(false);
    }
}

void NavBarAnimation::SetToggle(bool value) {
    // Called directly because the silent change below raises no notice that could do it. Coming
    // before the early return, it also updates the animator when the toggle already has the value.
    OnNavBarTabChanged(value);
    if (uiToggle->IsOn() == value) {
        return;
    }
    if (needLogs) {
        common::Logger::LogDebug(this, fmt::format("Force set toggle {}{}", uiToggle->Owner().Name(), value),
                                 true);
    }
    uiToggle->SetOnWithoutNotice(value);
}

void NavBarAnimation::OnNavBarTabChanged(bool value) {
    animator->SetBool(IsOn, value);
}

}  // namespace flow
