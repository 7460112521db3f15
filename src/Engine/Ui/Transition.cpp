/*
 * Derives how far in or out a subtree is from the clock, with no step per frame: `Head` and `Jump`
 * only store where a change starts, and `Progress` works out the rest whenever `Modify` asks.
 */
#include "Engine/Ui/Transition.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"

namespace ui {

ENGINE_REGISTER(Transition)

float Transition::ShowDuration() const {
    return effect == Effect::None ? 0 : delay + showTime;
}

float Transition::HideDuration() const {
    return effect == Effect::None ? 0 : hideTime;
}

void Transition::Modify(Appearance& appearance) const {
    appearance.visible = appearance.visible && Progress() > 0;
    ApplyPose(appearance);
}

void Transition::Head(bool shown) {
    if (shown != _shown) {
        // Must be read before `_shown` changes, since `Progress` depends on it. Turning back in at
        // 0.5 with a `showTime` of 0.25 leaves 0.125 seconds to go.
        _from = Progress();
        _shown = shown;
        _startedAt = engine::Time::UnscaledNow() + (_from == 0 ? delay : 0);
    }
}

void Transition::Jump(bool shown) {
    _shown = shown;
    // `_startedAt` can stay as it is, because progress that starts at its end point is clamped
    // there.
    _from = shown ? 1 : 0;
}

void Transition::ApplyPose(Appearance& appearance) const {
    if (const float progress = Progress(); progress < 1) {
        PoseAt(effect, progress, side, strength).Apply(GetRect(), appearance);
    }
}

float Transition::Progress() const {
    const float seconds = _shown ? showTime : hideTime;
    const auto elapsed = static_cast<float>(std::max(engine::Time::UnscaledNow() - _startedAt, 0.0));
    const float covered = seconds > 0 && effect != Effect::None ? elapsed / seconds : 1;
    return engine::Clamp01(_shown ? _from + covered : _from - covered);
}

}  // namespace ui
