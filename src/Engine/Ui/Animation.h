#pragma once

#include <optional>

#include "Engine/Ui/Effect.h"

namespace ui {

/// Plays a stock effect on its subtree, on real time: a "not enough" shake, a counter's punch, a glow's spin.
/// Until it is first played or given a progress it changes nothing. Several on one object add up.
class Animation final : public Widget {
public:
    /// From the start, after the delay, or from the end for one authored `backward`. It stays as it ends.
    void Play();
    /// The other way, so that an entrance becomes an exit, and an exit an entrance.
    void PlayBackward();
    /// Back to changing nothing.
    void Stop();
    /// Holds it at a point: 0 is the start, where an entrance is unseen, and 1 the end.
    void SetProgress(float progress);

    bool IsPlaying() const;
    /// Seconds of one play, with the delay.
    float Duration() const { return Delay() + duration; }

    void SetSide(Side value) { _side = value; }
    void SetDelay(float seconds) { _delay = seconds; }
    /// Back to the side and the delay that it was authored with.
    void ApplySettings();

    void Modify(Appearance& appearance) const override;

private:
    void WhenEnabled() override;
    std::optional<float> Progress() const;
    float Delay() const { return _delay.value_or(delay); }
    void Start(bool isBackward);

    Effect effect = Effect::Punch;
    Side side = Side::Bottom;
    float strength = 1;
    float duration = 0.35f;
    float delay = 0;  // also the pause between the rounds of a loop
    bool loop = false;
    bool autoPlay = false;  // whenever it is enabled
    bool backward = false;  // an entrance that plays as an exit
    std::optional<double> _startedAt;
    std::optional<float> _heldAt;
    bool _backward = false;
    std::optional<Side> _side;  // set from code in place of the authored ones
    std::optional<float> _delay;

    ENGINE_FIELDS(Animation, effect, side, strength, duration, delay, loop, autoPlay, backward)
};

}  // namespace ui
