#pragma once

#include "Game/DevelopmentTools/Panel/GdView.h"

namespace boot {
class StageCollectionConfig;
}  // namespace boot
namespace casting {
class SpellCollectionConfig;
}  // namespace casting
namespace flow {
class UnlockHandler;
}  // namespace flow
namespace rewards {
class ProgressService;
}  // namespace rewards

namespace devtools {

class StageTargetProgressConfig;

/// The game-design panel of the main screen: a few counters over the cheats for the player's state.
class MetaGdView final : public GdView {
public:
    /// Rewrites the counters.
    void Refresh();
    void ReloadScene();
    void OnSpellUnlockTap(boot::SpellId spellId);

private:
    /// Makes the routine for an amount.
    using Cheat = std::function<engine::Routine(int count, devtools::GameDesignPanel::Callback done)>;

    void WhenCreated() override;
    void FirstUpdate() override;

    void AddStageOptions();
    void AddGearOptions();
    void AddResourceOptions();
    void AddCardOptions();
    /// A slider whose green and red buttons run these cheats, after which the counters are refreshed.
    void AddAmountOption(const std::string& title, float maxValue, Cheat add, Cheat spend = {});
    void AddCurrencyOption(const std::string& title, boot::CurrencyType type);

    engine::Routine SetTargetProgressForStage(int targetStageNumber);
    void UnlockAllStages();
    void UnlockAllItems();

    engine::Ref<ui::Text> ratingCounter;
    engine::Ref<ui::Text> experienceCounter;
    engine::Ref<ui::Text> goldCounter;
    engine::Ref<ui::Text> commonShardCounter;
    engine::Ref<ui::Text> rareShardCounter;
    engine::Ref<ui::Text> epicShardCounter;
    engine::Ref<ui::Text> appSettings;
    engine::Ref<casting::SpellCollectionConfig> spellCollectionConfig;
    engine::Ref<StageTargetProgressConfig> stageTargetProgressConfig;
    engine::Ref<boot::StageCollectionConfig> stageCollectionConfig;
    engine::Ref<rewards::ProgressService> _progressService;
    engine::Ref<flow::UnlockHandler> _unlockHandler;

    ENGINE_FIELDS(MetaGdView, ratingCounter, experienceCounter, goldCounter, commonShardCounter,
                  rareShardCounter, epicShardCounter, appSettings, spellCollectionConfig,
                  stageTargetProgressConfig, stageCollectionConfig)
};

}  // namespace devtools
