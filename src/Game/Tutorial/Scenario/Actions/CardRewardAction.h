#pragma once

#include "Engine/Routines/Routine.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Tutorial/Scenario/ConfiguredAction.h"

namespace casting {
class AutoCaster;
class SpellConfig;
}  // namespace casting

namespace hero {
class DeckSpellProvider;
}

namespace tutorial {

class CardRewardActionConfig final : public ScenarioActionConfig {
public:
    boot::SpellId spellId{};
    int level = 1;  // in this match

    ENGINE_FIELDS(CardRewardActionConfig, spellId, level)
};

/// The step that gives the player a spell for good and lets the mage cast it in the running match.
/// Once launched it runs to its end, cancelled or not.
class CardRewardAction final : public ConfiguredAction<CardRewardActionConfig> {
public:
    CardRewardAction(const CardRewardActionConfig& config, int index, engine::Ref<casting::SpellConfig> spell,
                     engine::Ref<casting::AutoCaster> autoCaster,
                     engine::Ref<hero::DeckSpellProvider> deckSpellProvider)
        : ConfiguredAction(config, index),
          _spell(spell),
          _autoCaster(autoCaster),
          _deckSpellProvider(deckSpellProvider) {}

    void Launch() override;

private:
    engine::Routine Reward();

    engine::Ref<casting::SpellConfig> _spell;
    engine::Ref<casting::AutoCaster> _autoCaster;
    engine::Ref<hero::DeckSpellProvider> _deckSpellProvider;
};

}  // namespace tutorial
