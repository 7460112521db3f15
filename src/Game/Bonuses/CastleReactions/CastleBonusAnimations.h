/*
 * Declares castle reactions that differ in the event they answer and in whether the sprites flash.
 * The two flashing ones override one event each and hand their own particles to the base, which
 * owns the flash. The third skips that base and plays particles only.
 */
#pragma once

#include <memory>

#include "Game/Battlefield/GameUnits/Castle/CastleAnimations.h"

namespace battlefield {
// Forward declarations are enough here, since a shared pointer can be declared for an incomplete
// type. Code that creates the object needs the full header.
class AccumulatingChangesAnimation;
class ColorSpriteAnimator;
}  // namespace battlefield

namespace engine {
class ParticleEmitter;
}

namespace bonuses {

using ParticleList = std::vector<engine::Ref<engine::ParticleEmitter>>;

/// The base of the castle's reactions that flash its sprites amid particles.
class CastleFlashAnimation : public battlefield::CastleAnimationElement {
protected:
    void Play(const ParticleList& effects);

private:
    void WhenCreated() override;
    void UpdateView(float progress);

    std::vector<engine::Ref<battlefield::ColorSpriteAnimator>> colorSpriteAnimators;
    float changeAnimationDuration = 0.6f;
    // Built on creation from the duration above, and so left out of the listed fields. Null until
    // then.
    std::shared_ptr<battlefield::AccumulatingChangesAnimation> _flash;

    ENGINE_FIELDS(CastleFlashAnimation, colorSpriteAnimators, changeAnimationDuration)
};

class CastleGradeAnimation final : public CastleFlashAnimation {
public:
    void OnBonusGrade() override { Play(gradeEffects); }

private:
    ParticleList gradeEffects;

    ENGINE_FIELDS(CastleGradeAnimation, gradeEffects)
};

class CastleHealAnimation final : public CastleFlashAnimation {
public:
    void OnHeal() override { Play(healEffects); }

private:
    ParticleList healEffects;

    ENGINE_FIELDS(CastleHealAnimation, healEffects)
};

/// Answers a bonus with particles alone.
class CastleVFXAnimation final : public battlefield::CastleAnimationElement {
public:
    void OnBonusGrade() override;

private:
    ParticleList gradeEffects;

    ENGINE_FIELDS(CastleVFXAnimation, gradeEffects)
};

}  // namespace bonuses
