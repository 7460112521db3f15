/*
 * Runs the spell towers of a match frame by frame. Once Enable has started the loop, each frame
 * updates every tower, starts the casts of those that are ready and refreshes the deck bar. Start
 * bonuses are collected per spell and applied when AddSpellTower creates the tower, so they have
 * to be added before that call. Towers with a wizard animation cast one after another, the others
 * at once.
 */
#include "Game/Casting/AutoTower/AutoCaster.h"

#include "Engine/Assets/Register.h"
#include "Game/Bonuses/Kinds/SpellBonus.h"
#include "Game/Casting/AutoTower/DeckBar/AutoCasterUIContainer.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerFactory.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace casting {

ENGINE_REGISTER(AutoCaster, &AutoCaster::ForceZeroCooldown, &AutoCaster::ForceAllZeroCooldown)

engine::Routine AutoCaster::AddSpellTower(battlefield::DeckSpell deckSpell) {
    const boot::SpellId spellId = deckSpell.SpellId;
    if (_spellTowers.Contains(spellId)) {
        common::Logger::LogError(
            this, "Failed to add Spell " + engine::EnumName(spellId) + ". Spell already exists.");
        co_return;
    }
    // The tower is listed before its bonuses are applied, so GetSpellTower already finds it while
    // they run.
    playerDeck->AddSpellCaster(_spellTowers.Add(spellId, spellTowerFactory->Create(deckSpell)));
    for (const std::shared_ptr<bonuses::SpellBonus>& bonus : _initialSpellBonuses.ValueOr(spellId)) {
        try {
            co_await bonus->Apply();
        } catch (const std::exception& error) {
            common::Logger::LogException(error);  // the tower stands without it
        }
    }
    // The bonuses are used up here: a later tower for the same spell, after ClearCasters, starts
    // without them.
    _initialSpellBonuses.Remove(spellId);
}

void AutoCaster::AddInitialSpellBonus(boot::SpellId spellId,
                                      std::shared_ptr<bonuses::SpellBonus> spellBonus) {
    _initialSpellBonuses[spellId].push_back(std::move(spellBonus));
}

void AutoCaster::Enable() {
    // A second loop would call Process twice a frame on every tower.
    if (!_loopRoutine.IsRunning()) {
        _loopRoutine = Start(AutoCast());
    }
}

bool AutoCaster::CanAddSpell() const {
    return !playerDeck->IsDeckFull();
}

void AutoCaster::ForceZeroCooldown(boot::SpellId spellId) {
    _spellTowers.At(spellId)->ForceZeroCooldown();
}

void AutoCaster::ForceAllZeroCooldown() {
    for (const auto& [spellId, tower] : _spellTowers) {
        tower->ForceZeroCooldown();
    }
}

engine::Routine AutoCaster::AutoCast() {
    while (true) {
        CastReadyTowers();
        playerDeck->Refresh();
        co_await engine::NextFrame{};
    }
}

void AutoCaster::CastReadyTowers() {
    // Both lists share ownership of the towers, so a queue that is still waiting keeps its towers
    // alive after ClearCasters has emptied the map.
    Towers animated;
    Towers plain;
    for (const auto& [spellId, tower] : _spellTowers) {
        tower->Process();
        (tower->WizardAttackAnimation() ? animated : plain).push_back(tower);
    }
    for (const std::shared_ptr<SpellTowerBase>& tower : plain) {
        if (tower->CanCast()) {
            Start(tower->Cast());
        }
    }
    Start(CastWithAnimation(std::move(animated)));
}

// Each frame starts a queue of its own, so towers that become ready together cast a frame apart.
engine::Routine AutoCaster::CastWithAnimation(Towers projectileTowers) {
    for (const std::shared_ptr<SpellTowerBase>& tower : projectileTowers) {
        // Asked at the tower's turn, because the awaited casts before it can take many frames and
        // a queue of another frame may have cast it meanwhile.
        if (tower->CanCast()) {
            co_await tower->Cast();
        }
    }
}

void AutoCaster::ClearCasters() {
    for (const auto& [spellId, tower] : _spellTowers) {
        tower->Clear();
    }
    _spellTowers.Clear();
    // This also runs from WhenDestroyed, so an empty link to the deck is passed over.
    if (playerDeck) {
        playerDeck->Clear();
    }
}

}  // namespace casting
