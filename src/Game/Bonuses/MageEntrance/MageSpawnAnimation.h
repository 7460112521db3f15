#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Enum.h"
#include "Engine/Scene/Component.h"

namespace bonuses {

enum class MageSpawnAnimationVariant { None = 0, Fall = 1 };
ENGINE_ENUM(MageSpawnAnimationVariant, None, Fall)

/// One way for the mage to enter the castle.
class AbstractMageSpawnAnimationVariant : public engine::Component {
public:
    /// In seconds of game time.
    virtual float GetTotalDuration() const = 0;
    virtual void SetUpOnstartPosition() = 0;
    virtual engine::RoutineHandle StartMageSpawnAnimation() = 0;
};

/// Plays the chosen entrance of the mage as a match begins. Without one it does nothing.
class MageSpawnAnimation final : public engine::Component {
public:
    struct AnimationPair {
        MageSpawnAnimationVariant variant{};
        engine::OptionalRef<AbstractMageSpawnAnimationVariant> mageAnimation;

        ENGINE_FIELDS(AnimationPair, variant, mageAnimation)
    };

    void SetUpOnstartPosition();
    std::optional<engine::RoutineHandle> StartMageSpawnAnimation();

private:
    void WhenCreated() override;
    engine::Ref<AbstractMageSpawnAnimationVariant> CurrentAnimation() const;

    std::vector<AnimationPair> animationPairs;
    MageSpawnAnimationVariant currentVariant{};

    ENGINE_FIELDS(MageSpawnAnimation, animationPairs, currentVariant)
};

}  // namespace bonuses
