/*
 * Shows the turns left as text, switchers and animations, with a separate path for no limit. The
 * last finite count is remembered so that repeating it does not replay the animations.
 */
#include "Game/Legacy/QuestViews/TurnsLeftView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Animation.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace legacy {

namespace {

void PlayAll(const std::vector<engine::Ref<ui::Animation>>& animations) {
    for (const engine::Ref<ui::Animation>& animation : animations) {
        animation->Play();
    }
}

}  // namespace

ENGINE_REGISTER(TurnsLeftView)

void TurnsLeftView::UpdateTurns(int stepsLeft, bool animate) {
    infinityIcon->SetActive(stepsLeft < 0);
    stepsLeft < 0 ? SetInfinity() : SetCount(stepsLeft, animate);
}

void TurnsLeftView::SetInfinity() {
    stepsLeftField->SetText(engine::Format(format, " "));
    common::SwitchAll(switchers, true);
}

void TurnsLeftView::SetCount(int stepsLeft, bool animate) {
    // The remembered count starts at 0, so a first count of 0 plays nothing. SetInfinity leaves it
    // alone, so going from 5 to no limit and back to 5 plays nothing either.
    const bool playsChange = animate && stepsLeft != _lastStepsLeftSet;
    if (playsChange) {
        PlayAll(changeTextAnimations);
    }
    _lastStepsLeftSet = stepsLeft;
    stepsLeftField->SetText(engine::Format(format, stepsLeft));
    common::SwitchAll(switchers, stepsLeft > 0);
    if (stepsLeft > 0) {
        common::SwitchAll(oneTurnLeftSwitchers, stepsLeft > 1);
    }
    // Going from 2 to 1 starts the warning, a repeated 1 lets it run on, and other counts stop it.
    if (stepsLeft != 1) {
        for (const engine::Ref<ui::Animation>& animation : oneLeftAnimations) {
            animation->Stop();
        }
    } else if (playsChange) {
        PlayAll(oneLeftAnimations);
    }
}

}  // namespace legacy
