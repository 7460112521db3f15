#pragma once

#include <deque>
#include <optional>

#include "Engine/Assets/Fields.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Boot/GameData/Records/UpdatableData.h"

namespace boot {

/// The level and state of one spell card.
struct CardProgressData : IPrototype<CardProgressData> {
    int Level = 1;
    boot::SpellId SpellId{};
    CardState State = CardState::Locked;

    ENGINE_FIELDS(CardProgressData, Level, SpellId, State)
};

/// The saved record of all spell cards.
struct CardsProgressionsData final : SavedRecord<CardsProgressionsData> {
    static constexpr const char* Key = "cards_progressions_data";

    std::optional<std::deque<CardProgressData>> Cards;  // a deque, since callers hold on to entries

    ENGINE_FIELDS(CardsProgressionsData, Cards)
};

}  // namespace boot
