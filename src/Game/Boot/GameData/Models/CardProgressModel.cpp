/*
 * Moves spell cards through their states, from locked to highest level, creating a locked entry
 * for a spell on first use.
 */
#include "Game/Boot/GameData/Models/CardProgressModel.h"

#include "Game/Boot/GameData/Models/StoredValues.h"

namespace boot {

const std::deque<CardProgressData>& CardProgressModel::Cards() const {
    return OrEmpty(_data.Cards);
}

bool CardProgressModel::UnlockCard(SpellId spellId) {
    CardProgressData& card = Card(spellId);
    if (card.State != CardState::Locked) {
        return false;
    }
    card.State = CardState::CanLevelUp;
    return true;
}

void CardProgressModel::UpgradeCard(SpellId spellId, int maxLevel) {
    CardProgressData& card = Card(spellId);
    // This step changes the state alone; the level rises from the next call on.
    if (card.State == CardState::Unlocked) {
        card.State = CardState::CanLevelUp;
    } else if (card.State == CardState::CanLevelUp) {
        Increase(card.Level);
        // With a `maxLevel` of 5, a card going from 4 to 5 ends as `MaxLevel`, and a further call
        // throws.
        card.State = card.Level < maxLevel ? CardState::CanLevelUp : CardState::MaxLevel;
    } else {
        throw engine::ArgumentOutOfRangeError("state");
    }
}

CardProgressData& CardProgressModel::Card(SpellId spellId) {
    std::deque<CardProgressData>& cards = OrCreate(_data.Cards);
    auto* found =
        engine::FindIf(cards, [&](const CardProgressData& card) { return card.SpellId == spellId; });
    // Adding at the end of a deque leaves references to the other cards valid.
    return found ? *found : cards.emplace_back(CardProgressData{.SpellId = spellId});
}

}  // namespace boot
