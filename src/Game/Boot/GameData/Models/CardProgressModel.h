#pragma once

#include "Game/Boot/GameData/Models/RecordModel.h"
#include "Game/Boot/GameData/Records/CardsProgressionsData.h"

namespace boot {

/// The level and state of every spell card.
class CardProgressModel final : public RecordModel<CardsProgressionsData> {
public:
    using RecordModel::RecordModel;

    const std::deque<CardProgressData>& Cards() const;
    /// The live entry, valid as long as the model. A spell without one gets a locked card.
    const CardProgressData& GetCardProgress(SpellId spellId) { return Card(spellId); }

    /// False when the card was not locked.
    bool UnlockCard(SpellId spellId);
    /// Takes the card one step on; throws for one that is locked or at its highest level.
    void UpgradeCard(SpellId spellId, int maxLevel);

    /// The design panel's request for a card level, which the model ignores.
    void Editor_SetCardProgress(SpellId /*spellId*/, int /*level*/, int /*maxLevel*/) {}

private:
    CardProgressData& Card(SpellId spellId);
};

}  // namespace boot
