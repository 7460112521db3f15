/*
 * Runs unlock popups one at a time, as a routine that steps `_state` from Idle through opening,
 * the wait for OK, the icon's flight and closing, then back to Idle. The button only changes the
 * state; the waiting routine notices this and goes on. A further request waits in its own routine
 * until the state is Idle, because all popups share the same widgets.
 */
#include "Game/Flow/Unlocks/UnlockPopupAnimation.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Group.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace flow {

ENGINE_REGISTER(UnlockPopupAnimation, &UnlockPopupAnimation::OnButtonOk)

engine::RoutineHandle UnlockPopupAnimation::ShowUnlockAnimation(
    UnlockAnimationData animationData, engine::Ref<engine::RectTransform> iconFlyToRect) {
    common::Logger::LogDebug(this, "Start unlock animation");
    return Start(UnlockAnimationRoutine(std::move(animationData), iconFlyToRect));
}

void UnlockPopupAnimation::OnButtonOk() {
    // Taps in any other state are ignored, so a second tap cannot restart the flight.
    if (_state == UnlockAnimationState::WaitingForButtonOk) {
        SetState(UnlockAnimationState::ButtonOkClicked);
    }
}

engine::Routine UnlockPopupAnimation::UnlockAnimationRoutine(
    UnlockAnimationData animationData, engine::Ref<engine::RectTransform> iconFlyToRect) {
    // A popup still busy after `MaxWaitForIdle` makes this request end with an error and show
    // nothing; the caller's wait simply finishes. This happens, for instance, if the earlier popup
    // is left without an OK for longer.
    for (float waited = 0; _state != UnlockAnimationState::Idle; waited += engine::Time::Delta()) {
        if (waited > MaxWaitForIdle) {
            common::Logger::LogError(this, "Unlock animation bug. State: " + engine::EnumName(_state));
            co_return;
        }
        co_await engine::NextFrame{};
    }
    _iconFlyToRect = iconFlyToRect;
    Open(animationData);

    SetState(UnlockAnimationState::WaitingForButtonOk);
    co_await engine::Until([this] { return _state == UnlockAnimationState::ButtonOkClicked; });

    SetState(UnlockAnimationState::IconFly);
    HideForFlight();
    // The target's position is read once, so the icon does not follow a target that moves during
    // the flight.
    co_await Fly(_iconFlyToRect->Position());
    for (const engine::Ref<engine::ParticleEmitter>& particles : finishParticles) {
        particles->Play();
    }
    // Started, not awaited: the caller goes on while the popup hides, and the state keeps the next
    // popup waiting.
    Start(Close());
}

void UnlockPopupAnimation::Open(const UnlockAnimationData& animationData) {
    SetState(UnlockAnimationState::Opening);
    container->Owner().SetActive(true);
    titleText->SetText(animationData.UnlockTitle);
    descriptionText->SetText(animationData.UnlockDescription);
    iconImage->SetSprite(animationData.UnlockIcon);
    // The last flight left the icon transparent and at its target, so its colour and position are
    // both reset.
    iconImage->SetColor({1, 1, 1, 1});
    for (const engine::Ref<engine::SceneObject>& object : hideOnFly) {
        object->SetActive(true);
    }
    flyTransform->SetAnchoredPosition({0, 0});
    flyTransform->Owner().SetActive(true);
    flyTrailObject->SetActive(false);
    graphicRaycaster->SetTakesTouches(true);
    container->Show();
}

void UnlockPopupAnimation::HideForFlight() {
    for (const engine::Ref<engine::SceneObject>& object : hideOnFly) {
        object->SetActive(false);
    }
    for (const engine::Ref<ui::Transition>& animator : hideAnimatorOnFly) {
        animator->Hide();
    }
}

engine::Routine UnlockPopupAnimation::Fly(engine::Vec3 flyTo) {
    flyTrailObject->SetActive(true);
    const engine::Vec3 start = flyTransform->Position();
    // A duration of 0 skips the loop, and with it the division; the icon then vanishes where it
    // stands.
    for (float timer = 0; timer < flyDuration;) {
        timer += engine::Time::Delta();
        flyTransform->SetPosition(start + (flyTo - start) * flyCurve.Evaluate(timer / flyDuration));
        co_await engine::NextFrame{};
    }
    iconImage->SetColor({1, 1, 1, 0});
}

engine::Routine UnlockPopupAnimation::Close() {
    SetState(UnlockAnimationState::Closing);
    container->Hide();
    graphicRaycaster->SetTakesTouches(false);
    // Idle must wait for the end of the hiding, or the next popup would open in a container that
    // is still closing.
    co_await engine::Until([this] { return container->IsHidden(); });
    SetState(UnlockAnimationState::Idle);
}

void UnlockPopupAnimation::SetState(UnlockAnimationState state) {
    _state = state;
    common::Logger::LogDebug(this, "Unlock state: " + engine::EnumName(state));
}

}  // namespace flow
