/*
 * Holds a mana pool and lets a timer fill it. Each frame `Update` runs the processor, whose
 * `OnGrow` leads to `ForceIncreaseMana`, which changes the pool and raises the shared UI event.
 * Spending comes the other way: the pool raises `OnUseMana`, and the service answers with the same
 * UI event.
 */
#include "Game/Bonuses/Mana/ManaService.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Registry.h"
#include "Game/Bonuses/Mana/ManaProcessors.h"

namespace bonuses {

ENGINE_REGISTER(ManaService, &ManaService::ForceIncreaseMana, &ManaService::ForceSetMana,
                &ManaService::SetMaxMana, &ManaService::SetDebugInfiniteMana,
                &ManaService::AddManaAdditionalGrowPerTurn, &ManaService::DecreaseManaRegenTime)

engine::Event<ManaCountersUIUpdateEventArgs>& ManaService::ManaCountersUIUpdate() {
    // One event serves all services, so a listener needs no reference to any of them; the
    // arguments carry the sender.
    return engine::Single<engine::Event<ManaCountersUIUpdateEventArgs>>();
}

void ManaService::SetPlayerMana(std::shared_ptr<legacy::PlayerMana> playerMana) {
    // The old pool may live on with other holders. Without this, spending from it would still
    // refresh the UI and, with infinite mana on, refill the new pool.
    if (_playerMana) {
        _playerMana->OnUseMana.Unsubscribe(this);
    }
    _playerMana = std::move(playerMana);
    if (_playerMana) {
        _playerMana->OnUseMana.Subscribe(this, &ManaService::OnUseMana);
    }
}

float ManaService::RestoreFactor() const {
    return manaServiceConfig->restoreFactor;
}

void ManaService::ForceIncreaseMana(int count) {
    Pool().IncreaseMana(count);
    ForceUpdateUI();
}

void ManaService::ForceSetMana(int count) {
    Pool().SetMana(count);
    ForceUpdateUI();
}

void ManaService::SetMaxMana(int maxMana) {
    Pool().SetMaxMana(maxMana);
    ForceUpdateUI();
}

void ManaService::ForceUpdateUI() {
    ManaCountersUIUpdate().Raise({this});
}

int ManaService::GetManaAdditionalGrowPerTurn() const {
    return Processor().GetAdditionalGrow();
}

void ManaService::AddManaAdditionalGrowPerTurn(int addPoints) {
    Processor().SetAdditionalGrow(GetManaAdditionalGrowPerTurn() + addPoints);
}

void ManaService::DecreaseManaRegenTime(float factor) {
    // Does nothing for another kind of processor. A factor of 0.2 turns a period of 5 s into 4 s,
    // and a second call makes it 3.2 s.
    if (auto* timer = dynamic_cast<TimerManaProcessor*>(_manaProcessor.get())) {
        timer->DecreaseTimeDelay(factor);
    }
}

void ManaService::WhenCreated() {
    const ManaServiceConfig& config = *manaServiceConfig;
    SetPlayerMana(std::make_shared<legacy::PlayerMana>(config.maxPlayerMana, config.fullManaOnStart));
    // The pool is set before this check, so it exists even when the type is refused.
    // `_manaProcessor` then stays null, which `Update` allows for.
    if (config.manaProcessorType != ManaProcessorType::Time) {
        throw engine::ArgumentOutOfRangeError(
            engine::Format("Invalid ManaProcessorType: {0}", config.manaProcessorType));
    }
    _manaProcessor = std::make_shared<TimerManaProcessor>(*config.timeManaProcessorConfig);
    _manaProcessor->OnGrow.Subscribe(this, &ManaService::ForceIncreaseMana);
}

void ManaService::Update() {
    if (_manaProcessor) {
        _manaProcessor->Process();
    }
}

void ManaService::OnUseMana(int used) {
    if (_debugInfiniteMana) {
        ForceIncreaseMana(used);
    }
    ForceUpdateUI();
}

legacy::PlayerMana& ManaService::Pool() const {
    return engine::Require(_playerMana, "PlayerMana");
}

ManaProcessor& ManaService::Processor() const {
    return engine::Require(_manaProcessor, "_manaProcessor");
}

}  // namespace bonuses
