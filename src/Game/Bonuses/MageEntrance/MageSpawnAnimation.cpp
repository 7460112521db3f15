/*
 * Forwards the entrance calls to the animation paired with the chosen variant. The pair is looked
 * up afresh on each call, and a missing one turns the call into a no-op.
 */
#include "Game/Bonuses/MageEntrance/MageSpawnAnimation.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace bonuses {

ENGINE_REGISTER(MageSpawnAnimation)

void MageSpawnAnimation::SetUpOnstartPosition() {
    if (const auto animation = CurrentAnimation()) {
        animation->SetUpOnstartPosition();
    }
}

std::optional<engine::RoutineHandle> MageSpawnAnimation::StartMageSpawnAnimation() {
    const auto animation = CurrentAnimation();
    // An empty result tells the caller that there is no routine to wait for.
    return animation ? std::optional(animation->StartMageSpawnAnimation()) : std::nullopt;
}

void MageSpawnAnimation::WhenCreated() {
    // None is a valid choice and stays silent; only a chosen variant without an animation is
    // logged.
    if (currentVariant != MageSpawnAnimationVariant::None && !CurrentAnimation()) {
        common::Logger::LogWarning(this, engine::Format("There is no animation for {0}", currentVariant));
    }
}

engine::Ref<AbstractMageSpawnAnimationVariant> MageSpawnAnimation::CurrentAnimation() const {
    // The first pair wins if a variant is listed twice.
    const auto pair = std::ranges::find(animationPairs, currentVariant, &AnimationPair::variant);
    if (currentVariant == MageSpawnAnimationVariant::None || pair == animationPairs.end()) {
        return {};
    }
    return pair->mageAnimation;
}

}  // namespace bonuses
