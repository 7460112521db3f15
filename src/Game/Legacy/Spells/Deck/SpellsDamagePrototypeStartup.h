#pragma once

#include "Engine/Scene/Component.h"

namespace legacy {

class PlayerDeck;

/// Deals the prototype's first hand: a Thunderbolt and a Fireball.
class SpellsDamagePrototypeStartup final : public engine::Component {
private:
    void FirstUpdate() override;

    engine::Ref<PlayerDeck> playerDeck;
    int spellDamage = 100;

    ENGINE_FIELDS(SpellsDamagePrototypeStartup, playerDeck, spellDamage)
};

}  // namespace legacy
