/*
 * Turns button presses into calls on the wheel launcher, the castle's health and the mana pool of
 * a running match. The tempo processor is made on creation, before an update or a turn needs it,
 * and its growth reaches the pool through the OnGrow signal.
 */
#include "Game/DevelopmentTools/Scenes/MatchExtrasSandbox.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelLauncher.h"
#include "Game/Bonuses/Mana/ManaProcessors.h"
#include "Game/Bonuses/Mana/ManaService.h"
#include "Game/Bonuses/Mana/ManaTempoBonusView.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace devtools {

ENGINE_REGISTER(MatchExtrasSandbox, &MatchExtrasSandbox::ShowWheel, &MatchExtrasSandbox::HurtCastle,
                &MatchExtrasSandbox::SpendMana, &MatchExtrasSandbox::NextTurn)

void MatchExtrasSandbox::ShowWheel(bool isStart) {
    Start(luckyWheelLauncher->TryToShowLuckWheel(isStart, isStart ? waveAtStart : waveAtEnd));
}

void MatchExtrasSandbox::HurtCastle() {
    battlefield::Health& castle = *boot::CoreGameContext::Instance()->LevelViewLinks()->CastleHealth();
    // Half of what is left, not of the maximum: at 100 it deals 50, at 50 it deals 25.
    castle.ApplyCumulativeDamage(castle.CurrentHealth() / 2);
}

void MatchExtrasSandbox::SpendMana(int count) {
    legacy::PlayerMana& mana = *manaService->PlayerMana();
    // A count equal to the whole pool still passes.
    if (mana.CurrentMana() >= count) {
        mana.UseMana(count);
    }
}

void MatchExtrasSandbox::NextTurn() {
    _tempo->Process();
}

void MatchExtrasSandbox::WhenCreated() {
    _tempo = std::make_shared<bonuses::TempoManaProcessor>(*tempoConfig, tempoView);
    _tempo->OnGrow.Subscribe(this, [this](int count) { manaService->ForceIncreaseMana(count); });
}

void MatchExtrasSandbox::Update() {
    _tempo->Update();
}

}  // namespace devtools
