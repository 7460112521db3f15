#pragma once

#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Flow/Initializations/StartupPrecondition.h"

namespace boot {
class GlobalConfigsAsset;
class StageCollectionConfig;
class StageConfig;
}  // namespace boot
namespace casting {
class SpellCollectionConfig;
}  // namespace casting

namespace flow {

/// The first step of the tutorial match, which no main screen has launched: gives a new player the castle's
/// health and the first spells, and makes the match data.
class TutorialMatchStartupPrecondition final : public StartupPrecondition {
public:
    engine::Routine Setup() override;

private:
    engine::Routine SetupUser();
    engine::Routine SetupMatch();
    engine::Routine UnlockSpell(boot::SpellId spellId);
    engine::Routine SelectSpell(boot::SpellId spellId);
    engine::Ref<boot::StageConfig> FindTutorialStage() const;

    engine::Ref<boot::StageConfig> debugTutorialStageConfig;  // for a stage list without a tutorial
    engine::Ref<boot::StageCollectionConfig> stageCollectionConfig;
    engine::Ref<casting::SpellCollectionConfig> spells;
    engine::Ref<boot::GlobalConfigsAsset> globalConfigsAsset;
    int goldLoot = 0;
    int gemLoot = 0;
    boot::SpellId defaultSpell = boot::SpellId::Undefined;  // goes into the player's deck
    bool addDefaultSpellToDeck = false;                     // and into that of this match

    ENGINE_FIELDS(TutorialMatchStartupPrecondition, debugTutorialStageConfig, stageCollectionConfig, spells,
                  globalConfigsAsset, goldLoot, gemLoot, defaultSpell, addDefaultSpellToDeck)
};

}  // namespace flow
