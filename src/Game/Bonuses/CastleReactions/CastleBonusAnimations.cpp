/*
 * Starts particle effects for castle events and, for the flashing kinds, feeds one shared progress
 * value to all sprite animators.
 */
#include "Game/Bonuses/CastleReactions/CastleBonusAnimations.h"

#include "Engine/Assets/Register.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Battlefield/GameUnits/Castle/ColorSpriteAnimator.h"
#include "Game/Battlefield/GameUnits/HealthViews/AccumulatingChangesAnimation.h"

namespace bonuses {

ENGINE_REGISTER(CastleGradeAnimation)
ENGINE_REGISTER(CastleHealAnimation)
ENGINE_REGISTER(CastleVFXAnimation)

namespace {

void PlayAll(const ParticleList& effects) {
    for (const engine::Ref<engine::ParticleEmitter>& effect : effects) {
        effect->Play();
    }
}

}  // namespace

void CastleFlashAnimation::Play(const ParticleList& effects) {
    PlayAll(effects);
    _flash->NewChange(0);
}

// Has to run before the first reaction, as playing uses the flash object without a check. The
// callback passes on the progress alone and drops its other two arguments.
void CastleFlashAnimation::WhenCreated() {
    _flash = std::make_shared<battlefield::AccumulatingChangesAnimation>(
        0, this, [this](float progress, float, bool) { UpdateView(progress); }, changeAnimationDuration);
}

void CastleFlashAnimation::UpdateView(float progress) {
    for (const auto& animator : colorSpriteAnimators) {
        animator->UpdateView(progress);
    }
}

void CastleVFXAnimation::OnBonusGrade() {
    PlayAll(gradeEffects);
}

}  // namespace bonuses
