/*
 * Gives spells their sounds, the size of their views and the reporting of hits. Between Attach and
 * Detach a hit of the view plays the hit sound and is then raised as the spell's own event, so
 * listeners need to know the spell and not its views.
 */
#include "Game/Casting/AutoTower/Spells/SpellBase.h"

#include "Game/Battlefield/Damage/DamageProvider.h"
#include "Game/Boot/Audio/AudioController.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Views/SpellView.h"
#include "Game/Casting/Tower/TowerView.h"

namespace casting {

void SpellBase::PlaySound(boot::SpellAudioEvent audioEvent, bool loop) const {
    if (boot::AudioController::IsExist()) {
        boot::AudioController::Instance()->SpellAudioPlayer().Play(_config->ID(), audioEvent, loop);
    }
}

void SpellBase::StopSound(boot::SpellAudioEvent audioEvent, float fadeOutSeconds) const {
    if (boot::AudioController::IsExist()) {
        boot::AudioController::Instance()->SpellAudioPlayer().Stop(_config->ID(), audioEvent, fadeOutSeconds);
    }
}

void SpellBase::Attach(SpellView& view) {
    // Set once per cast, so a later SetViewSize changes the next cast and not this view.
    view.SizeController().SetSizePercents(_viewSizePercents);
    view.hitEvent.Subscribe(this, &SpellBase::OnSpellHit);
}

void SpellBase::Detach(SpellView& view) {
    view.hitEvent.Unsubscribe(this);
}

std::shared_ptr<battlefield::IDamageProvider> SpellBase::CreateDamageProvider(
    const TowerView& towerView, engine::Ref<battlefield::DistanceDamageConfig> damageConfig) {
    constexpr int MaxDetectedTargets = 30;
    // The tower's position is read here, once; after a move of the tower a new provider is needed.
    return std::make_shared<battlefield::DistanceDamageProvider>(
        MaxDetectedTargets, towerView.GetTransform().Position(), damageConfig);
}

void SpellBase::OnSpellHit(SpellView& /*view*/, const HitInfo& hitInfo) {
    PlaySound(boot::SpellAudioEvent::Hit);
    FireHit(hitInfo);
}

}  // namespace casting
