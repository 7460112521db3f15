#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Loot/Loot.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"

namespace battlefield {
class GameOverConditions;
class UnitLootProvider;
}  // namespace battlefield

namespace boot {
class StageConfig;
}  // namespace boot

namespace flow {
class StartupPrecondition;
}  // namespace flow

namespace ui {
class Text;
}  // namespace ui

namespace devtools {

/// Plays a stage without spells, so that its enemies can be watched. Two buttons stand in for the mage.
class BattlefieldSandbox final : public engine::Component {
public:
    /// Takes half the health of every enemy.
    void Wound() { HitAll(0.5f); }
    /// Kills every enemy, but not those that split off them.
    void Slay() { HitAll(1); }

private:
    void FirstUpdate() override { Start(Play()); }
    void Update() override;

    engine::Routine Play();
    void Finish(boot::MatchResult result);
    void HitAll(float shareOfHealth);

    engine::Ref<boot::StageConfig> stage;
    int castleHealth = 100;
    battlefield::LootTotals loot;
    std::vector<engine::Ref<flow::StartupPrecondition>> startupPreconditions;
    engine::Ref<battlefield::UnitLootProvider> unitLootProvider;
    engine::Ref<ui::Text> rosterText;
    engine::Ref<ui::Text> outcomeText;
    std::shared_ptr<battlefield::GameOverConditions> _gameOverConditions;

    ENGINE_FIELDS(BattlefieldSandbox, stage, castleHealth, loot, startupPreconditions, unitLootProvider,
                  rosterText, outcomeText)
};

}  // namespace devtools
