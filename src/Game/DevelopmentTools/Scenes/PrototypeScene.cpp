/*
 * Waits until the deck holds spells, then adds the extra cards and the hints, and starts the match
 * log last. It is all one routine, so a deck that stays empty holds up everything after the first
 * wait. The enemy subscription stands before that wait, to cover enemies that spawn in the
 * meantime.
 */
#include "Game/DevelopmentTools/Scenes/PrototypeScene.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/HandTargeting/EnemyClickCatcher.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Bonuses/Mana/ManaService.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Common/LoggerSystem/Match/MatchLogger.h"
#include "Game/Legacy/Spells/Cards/SpellCardViewBase.h"
#include "Game/Legacy/Spells/Deck/PlayerDeck.h"
#include "Game/Legacy/Spells/SpellsHolder.h"
#include "Game/Legacy/Spells/SpellsUI/SpellsUIViewsContainer.h"

namespace devtools {

ENGINE_REGISTER(PrototypeScene)

engine::Routine PrototypeScene::Open() {
    // A touch on an enemy must reach the ground behind it, and not mark a target for the towers.
    boot::CoreGameContext::Instance()->EnemyHolder()->EnemySpawnAction.Subscribe(
        this, [](engine::Ref<battlefield::Enemy> enemy) {
            enemy->Owner().Get<battlefield::EnemyClickCatcher>()->SetEnabled(false);
        });

    co_await engine::Until([this] { return !playerDeck->GetPlayerSpells().empty(); });
    for (const boot::SpellId spellId : addedSpells) {
        playerDeck->AddCard(spellCollection->GetSpell(spellId), 1);
    }
    // Must follow the added cards, since a hint looks up its card in the deck and may belong to
    // one of them.
    for (const auto& [spellId, hint] : hints) {
        AddHint(spellId, hint);
    }
    manaService->ForceUpdateUI();

    // The log entry needs the current match, which need not exist yet when the deck is ready.
    co_await engine::Until(battlefield::MatchDataProvider::IsExist);
    matchLogger->StartLogRecording();
    matchLogger->LogMatchStart(battlefield::MatchDataProvider::CurrentMatch());
}

// Takes config and progression from the dealt card, so that the hint and the held spell agree with
// it.
void PrototypeScene::AddHint(boot::SpellId spellId, engine::Ref<legacy::SpellUIView> hint) {
    const legacy::PlayerDeck::Card card = playerDeck->GetCardView(spellId);
    const engine::Ref<legacy::ISpell> spell =
        spellsHolder->AddSpell(card->SpellConfig(), card->GetProgression());
    hint->Initialize(spell, card->SpellConfig(), card->GetProgression());
    spellsUIViewsContainer->Register(spellId, hint);
}

}  // namespace devtools
