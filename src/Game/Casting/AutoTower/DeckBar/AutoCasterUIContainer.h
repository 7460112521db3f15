#pragma once

#include <array>
#include <memory>

#include "Engine/Scene/Component.h"

namespace casting {

class DeckSpellUI;
class SpellTowerBase;

/// The deck bar: four slots that fill from the left as spells join the match.
class AutoCasterUIContainer final : public engine::Component {
public:
    /// A full bar logs an error and shows nothing.
    void AddSpellCaster(std::shared_ptr<SpellTowerBase> spellTower);
    bool IsDeckFull() const { return _initializedCount >= SlotCount; }
    engine::Ref<DeckSpellUI> GetSpellUI(int spellNum) const;

    /// Brings the cooldown fills up to date.
    void Refresh();
    /// Locks every slot.
    void Clear();

private:
    static constexpr int SlotCount = 4;

    std::array<engine::Ref<DeckSpellUI>, SlotCount> Spells() const {
        return {spell1, spell2, spell3, spell4};
    }

    engine::Ref<DeckSpellUI> spell1;
    engine::Ref<DeckSpellUI> spell2;
    engine::Ref<DeckSpellUI> spell3;
    engine::Ref<DeckSpellUI> spell4;
    int _initializedCount = 0;

    ENGINE_FIELDS(AutoCasterUIContainer, spell1, spell2, spell3, spell4)
};

}  // namespace casting
