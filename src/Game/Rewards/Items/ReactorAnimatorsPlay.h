#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"

namespace ui {
class Animation;
}

namespace rewards {

/// An item with an entry animation.
class IPlayUIAnimation {
public:
    virtual ~IPlayUIAnimation() = default;

    virtual void PlayAnimation() = 0;
    virtual void SetFinalState() = 0;
    virtual bool IsFinished() const = 0;
};

/// Plays several animations as one.
class ReactorAnimatorsPlay final : public engine::Component {
public:
    /// Only those on active objects.
    void PlayAnimations();
    void SetFinalState();
    /// Holds them at their start, where an entrance is unseen.
    void ForceProgressZero();
    /// False also while it has yet to be played.
    bool IsFinished() const;

private:
    void WhenCreated() override;
    void FirstUpdate() override;
    void HoldAt(float progress);

    std::vector<engine::Ref<ui::Animation>> animators;
    bool playOnStart = false;
    bool startsUnseen = false;        // for an item that waits for its turn
    std::optional<double> _playTime;  // real time, as the animations run on
    bool _forceFinalState = false;

    ENGINE_FIELDS(ReactorAnimatorsPlay, animators, playOnStart, startsUnseen)
};

/// The base of the items whose entry animation is a `ReactorAnimatorsPlay`.
class AnimatedListItem : public engine::Component, public IPlayUIAnimation {
public:
    void PlayAnimation() override { reactorAnimatorsPlay->PlayAnimations(); }
    void SetFinalState() override { reactorAnimatorsPlay->SetFinalState(); }
    bool IsFinished() const override { return reactorAnimatorsPlay->IsFinished(); }

private:
    engine::Ref<ReactorAnimatorsPlay> reactorAnimatorsPlay;

    ENGINE_FIELDS(AnimatedListItem, reactorAnimatorsPlay)
};

}  // namespace rewards
