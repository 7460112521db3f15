/*
 * Three tutorial steps: one sets or adds mana, one points at a card in the deck, and one points at
 * an enemy for a spell to be cast. The mana step completes within Launch. The pointing steps wait
 * for the card to be selected or a cast to be reported, but complete at once when their card or
 * enemy is not found, so the scenario is not left waiting.
 */
#include "Game/Tutorial/Scenario/Actions/DeckActions.h"

#include <utility>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/RectTransform.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Bonuses/Mana/ManaService.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Legacy/Spells/Cards/SpellCardViewBase.h"
#include "Game/Legacy/Spells/Deck/PlayerDeck.h"
#include "Game/Tutorial/HardPointer/SceneHardPointer.h"
#include "Game/Tutorial/HardPointer/UIHardPointer.h"

namespace tutorial {

ENGINE_REGISTER(ManaActionConfig)
ENGINE_REGISTER(CardHardPointerActionConfig)
ENGINE_REGISTER(SpellCastHardPointerActionConfig)

void ManaAction::Launch() {
    OnStart.Raise();
    engine::Guarded([this] {
        _config->setAsTotalMana ? _manaService->ForceSetMana(_config->manaCount)
                                : _manaService->ForceIncreaseMana(_config->manaCount);
        _playerDeck->UpdateSpellsReady();
    });
    // Outside the guard, so the step completes even when the mana change fails.
    OnComplete.Raise();
}

void CardHardPointerAction::Launch() {
    // Pointing is tried first: OnStart is raised only if it worked, and otherwise the step
    // completes without having started.
    engine::Guarded([this] { PointAtCard(); }) ? OnStart.Raise() : OnComplete.Raise();
}

void CardHardPointerAction::ForceCancel() {
    if (_cardView) {
        // A set _cardView marks the step as active. It is emptied here, so a second cancel does
        // nothing and cannot unfocus a pointer that another step has taken since.
        std::exchange(_cardView, nullptr)->selected.Unsubscribe(this);
        if (_pointer) {
            _pointer->Unfocus();
        }
    }
}

void CardHardPointerAction::PointAtCard() {
    _cardView = _playerDeck->GetCardView(_config->spellId);
    if (!_cardView) {
        throw engine::ArgumentOutOfRangeError("cardView",
                                              engine::Format("Card view is null: {0}", _config->spellId));
    }
    _cardView->selected.Subscribe(this, &CardHardPointerAction::OnCardSelected);
    _pointer->Focus(_cardView->GetRect(), false, false, false);
}

void CardHardPointerAction::OnCardSelected() {
    // Cleaned up before completing, so that the pointer is free if a handler launches the next
    // step.
    ForceCancel();
    OnComplete.Raise();
}

void SpellCastHardPointerAction::Launch() {
    OnStart.Raise();
    const std::vector<engine::Ref<battlefield::Enemy>> enemies =
        _enemyHolder->GetEnemiesWithTag(_config->unitTag);
    if (enemies.empty()) {
        common::Logger::LogError(this, "No enemies with tag: " + _config->unitTag + ". Skip action.");
        OnComplete.Raise();
        return;
    }
    // Takes the first enemy with the tag and widens the hole by nothing; minSize alone keeps a
    // small target easy to tap.
    _pointer->Focus(enemies.front()->Owner(), 0, _config->minSize, _config->trackPosition);
}

void SpellCastHardPointerAction::Release() {
    if (_pointer) {
        engine::Guarded([this] { _pointer->Unfocus(); });
    }
}

// The spell is not looked at, so whichever cast is reported here completes the step.
void SpellCastHardPointerAction::OnCastComplete(legacy::ISpell&) {
    Release();
    OnComplete.Raise();
}

}  // namespace tutorial
