/*
 * Puts a deck slot together from parts that it refers to: a card, a locked view, a bonus counter
 * and a set of switchers. Lock and target mark are set independently, so changing one leaves the
 * other as it was.
 */
#pragma once

#include <memory>
#include <vector>

#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace casting {

class AutoCasterSpellView;
class DeckSpellBonusesCounterUI;
class SpellTowerBase;
class TargetProviderConstantsConfig;

/// One slot of the deck bar: locked, or a spell with its cooldown, its bonus count and its target mark.
class DeckSpellUI final : public engine::Component {
public:
    void Initialize(std::shared_ptr<SpellTowerBase> spellTower);
    void Refresh();

    void SetLockedState(bool isLocked);
    void SetLocked() { SetLockedState(true); }
    void SetUnlocked() { SetLockedState(false); }

    void SetTargetState(bool hasTarget) { common::SwitchAll(hasTargetSwitchers, hasTarget); }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void OnTargetChanged();

    engine::Ref<AutoCasterSpellView> spellCardView;
    engine::Ref<engine::SceneObject> lockedView;
    engine::Ref<DeckSpellBonusesCounterUI> deckSpellBonusesCounterUI;
    engine::Ref<TargetProviderConstantsConfig> targetProviderConstantsConfig;
    std::vector<engine::Ref<common::AbstractSwitcher>> hasTargetSwitchers;
    // Tells WhenCreated to leave a slot alone that already has a spell, and OnTargetChanged to
    // ignore one that has none.
    bool _isInitialized = false;
    boot::SpellId _spellId = boot::SpellId::Undefined;

    // Lists the linked parts; _isInitialized and _spellId are runtime state and stay out.
    ENGINE_FIELDS(DeckSpellUI, spellCardView, lockedView, deckSpellBonusesCounterUI,
                  targetProviderConstantsConfig, hasTargetSwitchers)
};

}  // namespace casting
