#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Legacy/Spells/Mana/PlayerMana.h"

namespace bonuses {

class ManaProcessor;
class ManaService;
class ManaServiceConfig;

struct ManaCountersUIUpdateEventArgs {
    engine::Ref<ManaService> manaService;
};

/// The player's mana pool, which fills on game time. Spells spend through `PlayerMana()->UseMana`.
class ManaService final : public engine::Component {
public:
    /// Announces every change of every pool.
    static engine::Event<ManaCountersUIUpdateEventArgs>& ManaCountersUIUpdate();

    /// Null until the object has been created.
    const std::shared_ptr<legacy::PlayerMana>& PlayerMana() const { return _playerMana; }
    void SetPlayerMana(std::shared_ptr<legacy::PlayerMana> playerMana);
    float RestoreFactor() const;

    /// Stops at the maximum.
    void ForceIncreaseMana(int count);
    /// These two may leave the amount above the maximum.
    void ForceSetMana(int count);
    void SetMaxMana(int maxMana);
    /// Announces without a change.
    void ForceUpdateUI();
    /// While it is on, what is spent comes back at once.
    void SetDebugInfiniteMana(bool isInfinite) { _debugInfiniteMana = isInfinite; }

    int GetManaAdditionalGrowPerTurn() const;
    void AddManaAdditionalGrowPerTurn(int addPoints);
    /// Takes that share off the time between two growths.
    void DecreaseManaRegenTime(float factor);

private:
    void WhenCreated() override;
    void Update() override;
    void OnUseMana(int used);

    legacy::PlayerMana& Pool() const;
    ManaProcessor& Processor() const;

    engine::Ref<ManaServiceConfig> manaServiceConfig;
    std::shared_ptr<ManaProcessor> _manaProcessor;
    bool _debugInfiniteMana = false;
    std::shared_ptr<legacy::PlayerMana> _playerMana;

    ENGINE_FIELDS(ManaService, manaServiceConfig)
};

}  // namespace bonuses
