#include "Game/Casting/AutoTower/Spells/SpellBase.h"

#include "Game/Boot/Audio/AudioController.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"

namespace casting {

void SpellBase::PlaySound(boot::SpellAudioEvent audioEvent, bool loop) const {
    if (boot::AudioController::IsExist()) {
        boot::AudioController::Instance()->SpellAudioPlayer().Play(_config->ID(), audioEvent, loop);
    }
}

}  // namespace casting
