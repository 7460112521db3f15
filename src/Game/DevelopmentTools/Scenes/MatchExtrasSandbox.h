#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Bonuses/Configs/BonusLauncherConfig.h"

namespace bonuses {
class LuckyWheelLauncher;
class ManaService;
class ManaTempoBonusView;
class TempoManaProcessor;
class TempoManaProcessorConfig;
}  // namespace bonuses

namespace devtools {

/// Buttons that try out the lucky wheel and the mana pool in a running match.
class MatchExtrasSandbox final : public engine::Component {
public:
    /// The wheel as at the start or at the end of a wave.
    void ShowWheel(bool isStart);
    /// Takes half of the castle's health, to leave something to heal.
    void HurtCastle();
    /// Does nothing when the pool holds less.
    void SpendMana(int count);
    /// Pays the mana of a turn, with the bonus for its tempo.
    void NextTurn();

private:
    void WhenCreated() override;
    void Update() override;

    engine::Ref<bonuses::LuckyWheelLauncher> luckyWheelLauncher;
    bonuses::BonusLauncherSettings waveAtStart;
    bonuses::BonusLauncherSettings waveAtEnd;
    engine::Ref<bonuses::ManaService> manaService;
    engine::Ref<bonuses::TempoManaProcessorConfig> tempoConfig;
    engine::Ref<bonuses::ManaTempoBonusView> tempoView;
    std::shared_ptr<bonuses::TempoManaProcessor> _tempo;

    ENGINE_FIELDS(MatchExtrasSandbox, luckyWheelLauncher, waveAtStart, waveAtEnd, manaService, tempoConfig,
                  tempoView)
};

}  // namespace devtools
