#pragma once

#include <optional>

#include "Engine/Core/OrderedMap.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace boot {

/// The player level at which each spell is unlocked, for the spell book's locked cards.
class SpellUnlockLevelData {
public:
    enum class SpellUnlockCondition { ProgressLevel = 0, Shop = 1, Other = 2 };

    struct UnlockSpellRow {
        static UnlockSpellRow CreateForProgressLevel(boot::SpellId spellId, int unlockLevel) {
            return {spellId, SpellUnlockCondition::ProgressLevel, unlockLevel};
        }
        static UnlockSpellRow CreateNone(boot::SpellId spellId, SpellUnlockCondition condition) {
            return {spellId, condition, -1};
        }

        boot::SpellId SpellId;
        SpellUnlockCondition Condition;
        int UnlockLevel;
    };

    using Rows = engine::OrderedMap<SpellId, UnlockSpellRow>;

    SpellUnlockLevelData() = default;
    explicit SpellUnlockLevelData(Rows rows) : _spellUnlockLevel(std::move(rows)) {}

    /// Empty for a spell that no level grants.
    std::optional<int> TryGetUnlockLevel(SpellId spellId) const;

private:
    Rows _spellUnlockLevel;
};

class GameDataService;

/// Finds for each spell the first level, in the order of the level-reward table, that grants it.
struct SpellUnlockLevelDataGenerator {
    static SpellUnlockLevelData Generate(const GameDataService& gameDataService);
};

}  // namespace boot
