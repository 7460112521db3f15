/*
 * Gives the linked deck two level 1 spells on the component's first update, both with the single
 * base damage set on this component.
 */
#include "Game/Legacy/Spells/Deck/SpellsDamagePrototypeStartup.h"

#include "Engine/Assets/Register.h"
#include "Game/Legacy/Spells/Deck/PlayerDeck.h"

namespace legacy {

ENGINE_REGISTER(SpellsDamagePrototypeStartup)

void SpellsDamagePrototypeStartup::FirstUpdate() {
    playerDeck->Initialize({{.Level = 1, .SpellId = boot::SpellId::Thunderbolt, .BaseDamage = spellDamage},
                            {.Level = 1, .SpellId = boot::SpellId::Fireball, .BaseDamage = spellDamage}});
}

}  // namespace legacy
