#pragma once

#include "Engine/Ui/Effect.h"

namespace ui {

/// Brings its subtree in and out with an entrance effect, on real time. It follows the container that it is
/// in, so each piece of a window can arrive in its own way, and can also be told directly. It starts shown.
class Transition : public Widget {
public:
    /// One that is on its way turns round where it is.
    virtual void Show() { Head(true); }
    virtual void Hide() { Head(false); }
    virtual void ShowAtOnce() { Jump(true); }
    virtual void HideAtOnce() { Jump(false); }

    /// Seconds; showing includes the delay.
    virtual float ShowDuration() const;
    virtual float HideDuration() const;

    void SetSide(Side value) { side = value; }

    void Modify(Appearance& appearance) const override;

private:
    friend class Container;

    void Head(bool shown);
    void Jump(bool shown);
    void ApplyPose(Appearance& appearance) const;
    /// 0 is out and 1 is in.
    float Progress() const;

    Effect effect = Effect::Fade;
    Side side = Side::Bottom;
    float strength = 1;
    float showTime = 0.25f;
    float hideTime = 0.15f;
    float delay = 0;  // before showing
    bool _shown = true;
    float _from = 1;
    double _startedAt = 0;

    ENGINE_FIELDS(Transition, effect, side, strength, showTime, hideTime, delay)
};

}  // namespace ui
