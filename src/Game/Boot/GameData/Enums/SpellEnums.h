// Spells, cards and the deck. Names and numbers are part of the save format.
#pragma once

#include "Engine/Core/Enum.h"

namespace boot {

/// A spell. `Undefined` marks one that is not chosen yet.
enum class SpellId {
    Undefined = -1,
    Thunderbolt = 0,
    Fireball = 1,
    IceBlock = 2,
    Wind = 3,
    Katana = 4,
    MagicBolt = 5,
    IceBolt = 6,
    Beam = 7,
    SpikyLog = 8
};
ENGINE_ENUM(SpellId, Undefined, Thunderbolt, Fireball, IceBlock, Wind, Katana, MagicBolt, IceBolt, Beam,
            SpikyLog)

/// The state of a spell card. The numbers can be combined into a filter, but a card holds only one.
enum class CardState { Locked = 1, Unlocked = 2, CanLevelUp = 4, MaxLevel = 8 };
ENGINE_ENUM(CardState, Locked, Unlocked, CanLevelUp, MaxLevel)

/// What a slot of the deck holds.
enum class DeckSlotState { Empty = 0, Card = 1, Locked = 2 };
ENGINE_ENUM(DeckSlotState, Empty, Card, Locked)

/// What a step of a spell's evolution gives.
enum class EvolutionType { NewBonus = 0, BonusUpgrade = 1, SpellUpgrade = 2 };
ENGINE_ENUM(EvolutionType, NewBonus, BonusUpgrade, SpellUpgrade)

}  // namespace boot
