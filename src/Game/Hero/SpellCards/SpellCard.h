#pragma once

#include "Game/Boot/GameData/Records/CardsProgressionsData.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"

namespace hero {

/// A spell's card. It reads the model's own record, so it is always up to date.
class SpellCard final : public engine::Object {
public:
    SpellCard(engine::Ref<casting::SpellConfig> spellConfig, const boot::CardProgressData& cardProgress)
        : SpellId(spellConfig->id), SpellConfig(std::move(spellConfig)), CardProgress(cardProgress) {}

    boot::RareType Rarity() const { return SpellConfig->Rarity().rareType; }
    /// The row of the card's level, which also holds the price of the next.
    engine::Ref<casting::SpellProgression> Progression() const {
        return SpellConfig->GetProgression(CardProgress.Level);
    }
    /// The highest level of the spell's active balance.
    int MaxLevel() const;
    bool IsMaxLevel() const { return CardProgress.Level >= MaxLevel(); }

    const boot::SpellId SpellId;
    const engine::Ref<casting::SpellConfig> SpellConfig;
    const boot::CardProgressData& CardProgress;
};

}  // namespace hero
