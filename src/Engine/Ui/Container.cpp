/*
 * Runs the four states of showing and hiding. Change moves the transitions and enters a started
 * state, Update waits for `_nextChangeAt`, and Settle then enters the finished one. That one time
 * serves both the end of an animation and the automatic hiding. Listeners may call back into
 * Change from within Enter, so the state is checked again after they have run.
 */
#include "Engine/Ui/Container.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/LayoutQueue.h"

namespace ui {

ENGINE_REGISTER(Container, &Container::Show, &Container::Hide, &Container::ShowAtOnce, &Container::HideAtOnce)

Visibility Container::GetVisibility() const {
    // Until the first change the state follows from `start`, and `Showing` counts as hidden.
    return _visibility.value_or(start == StartAs::Visible ? Visibility::Visible : Visibility::Hidden);
}

bool Container::IsShown() const {
    return IsVisible() || GetVisibility() == Visibility::IsShowing;
}

float Container::ShowDuration() const {
    float longest = Transition::ShowDuration();
    for (const engine::Ref<Transition>& follower : Followers()) {
        longest = std::max(longest, follower->ShowDuration());
    }
    return longest;
}

float Container::HideDuration() const {
    float longest = Transition::HideDuration();
    for (const engine::Ref<Transition>& follower : Followers()) {
        longest = std::max(longest, follower->HideDuration());
    }
    return longest;
}

void Container::Modify(Appearance& appearance) const {
    // While hiding it is still drawn but no longer interactable.
    appearance.visible = appearance.visible && !IsHidden();
    appearance.interactable = appearance.interactable && IsShown();
    ApplyPose(appearance);
}

void Container::WhenDisabled() {
    // No update will come to end the animation, and someone may be waiting for that.
    if (!Owner().IsDoomed()) {
        Settle();
    }
}

void Container::FirstUpdate() {
    if (!_visibility && start == StartAs::Showing) {
        Show();
    } else if (!_visibility && start == StartAs::Visible) {
        // One that starts visible never passes through Settle, so its countdown begins here.
        _nextChangeAt = engine::Time::UnscaledNow() + autoHideDelay;
    } else if (deactivates && IsHidden()) {
        Owner().SetActive(false);
    }
}

void Container::Update() {
    if (engine::Time::UnscaledNow() < _nextChangeAt) {
        return;
    }
    if (IsVisible() && autoHideDelay > 0) {
        Hide();
    } else {
        // This does nothing in a state that is already settled, such as visible without a delay.
        Settle();
    }
}

void Container::Change(bool shown, bool animated) {
    if (shown) {
        Owner().SetActive(true);
    }
    // Stores the state even if nothing changes, so that FirstUpdate no longer applies `start`: a
    // Hide before it keeps a `Showing` container hidden.
    _visibility = GetVisibility();
    // An inactive or disabled container gets no updates to end an animation, so it changes at
    // once.
    animated = animated && Owner().IsActive() && IsEnabled();
    if (shown != IsShown()) {
        if (IsHidden()) {
            // From hidden, the transitions are first put in their hidden pose. A change of
            // direction midway skips this.
            MoveTransitions(false, false);
        }
        MoveTransitions(shown, animated);
        // Set before Enter, whose listeners may start another change with a time of its own.
        _nextChangeAt = engine::Time::UnscaledNow() + (shown ? ShowDuration() : HideDuration());
        Enter(shown ? Visibility::IsShowing : Visibility::IsHiding);
    } else if (IsVisible()) {
        // Showing what is already visible restarts its countdown to hiding.
        _nextChangeAt = engine::Time::UnscaledNow() + autoHideDelay;
    }
    // A listener may have turned it round.
    if (!animated && shown == IsShown()) {
        // This also cuts short an animation already heading the same way, as when ShowAtOnce
        // follows Show.
        MoveTransitions(shown, false);
        Settle();
    }
}

void Container::MoveTransitions(bool shown, bool animated) {
    animated ? Head(shown) : Jump(shown);
    for (const engine::Ref<Transition>& follower : Followers()) {
        animated ? follower->Head(shown) : follower->Jump(shown);
    }
}

void Container::Settle() {
    if (_visibility == Visibility::IsShowing) {
        _nextChangeAt = engine::Time::UnscaledNow() + autoHideDelay;
        Enter(Visibility::Visible);
    } else if (_visibility == Visibility::IsHiding) {
        Enter(Visibility::Hidden);
        // A listener of the hiding may have shown it again, and then it must stay active.
        if (deactivates && IsHidden()) {
            Owner().SetActive(false);
        }
    }
}

void Container::Enter(Visibility visibility) {
    _visibility = visibility;
    if (visibility == Visibility::IsShowing) {
        engine::Single<LayoutQueue>().FlushAround(Owner());  // listeners measure what they are about to show
    }
    WhenVisibilityChanged(visibility);
    visibilityChanged.Raise(visibility);
    // If a listener has changed the state, that newer change has raised its own events, and the
    // one for this state is dropped.
    if (_visibility == visibility) {
        // The order must match that of the enumerators in Visibility, whose value is the index.
        const std::array events{&showFinished, &hideFinished, &showStarted, &hideStarted};
        events[static_cast<int>(visibility)]->Raise();
    }
}

std::vector<engine::Ref<Transition>> Container::Followers() const {
    auto followers = Owner().GetAllInChildren<Transition>(engine::Search::All);
    // Leaves out this container itself and what belongs to a container nested in it, which moves
    // its own transitions.
    std::erase_if(followers, [this](const engine::Ref<Transition>& transition) {
        return transition == this || Of(transition->Owner()) != this;
    });
    return followers;
}

}  // namespace ui
