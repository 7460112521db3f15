/*
 * Works out an effect's progress from the clock whenever it is asked, so there is no state to
 * advance per frame. `Start` and `SetProgress` both call `Stop` first, so a start time and a held
 * point are not set together. With neither, `Modify` does nothing.
 */
#include "Engine/Ui/Animation.h"

#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"

namespace ui {

ENGINE_REGISTER(Animation, &Animation::Play, &Animation::Stop)

void Animation::Play() {
    Start(backward);
}

void Animation::PlayBackward() {
    Start(!backward);
}

void Animation::Start(bool isBackward) {
    Stop();
    _startedAt = engine::Time::UnscaledNow();
    _backward = isBackward;
}

void Animation::Stop() {
    _startedAt.reset();
    _heldAt.reset();
    _backward = false;
}

void Animation::SetProgress(float progress) {
    Stop();
    _heldAt = engine::Clamp01(progress);
}

void Animation::ApplySettings() {
    _side.reset();
    _delay.reset();
}

bool Animation::IsPlaying() const {
    return _startedAt && (loop || engine::Time::UnscaledNow() - *_startedAt < Duration());
}

void Animation::Modify(Appearance& appearance) const {
    if (const std::optional<float> progress = Progress()) {
        PoseAt(effect, *progress, _side.value_or(side), strength).Apply(GetRect(), appearance);
    }
}

void Animation::WhenEnabled() {
    if (autoPlay) {
        Play();
    }
}

std::optional<float> Animation::Progress() const {
    if (!_startedAt) {
        return _heldAt;
    }
    const double elapsed = engine::Time::UnscaledNow() - *_startedAt;
    const double inRound = loop && Duration() > 0 ? std::fmod(elapsed, Duration()) : elapsed;
    // During the delay this is below 0 and clamps to the first pose. With a delay of 0.1 and a
    // duration of 0.4, 0.3 seconds give 0.5. A duration of 0 goes straight to the end.
    const float progress =
        duration > 0 ? engine::Clamp01(static_cast<float>(inRound - Delay()) / duration) : 1;
    return _backward ? 1 - progress : progress;
}

}  // namespace ui
