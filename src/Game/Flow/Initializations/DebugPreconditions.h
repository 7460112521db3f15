// The start-up steps of the test and creative scenes.
#pragma once

#include <vector>

#include "Game/Battlefield/MatchData/DeckSpell.h"
#include "Game/Flow/Initializations/StartupPrecondition.h"

namespace boot {
class StageConfig;
}  // namespace boot
namespace devtools {
class DebugCreativeTools;
}  // namespace devtools

namespace flow {

/// A step that is complete as soon as it is reached.
class PassivePrecondition : public StartupPrecondition {
public:
    engine::Routine Setup() final;
};

/// Holds the input of a test match. Its step does nothing: the scene's tools call `SetupMatch`.
class DebugMatchStartupPrecondition final : public PassivePrecondition {
public:
    void SetupMatch();

    void ChangeStartupDeckSpells(std::vector<battlefield::DeckSpellData> newDeckSpells) {
        deckSpells = std::move(newDeckSpells);
    }
    void ChangeStartupStageConfig(engine::Ref<boot::StageConfig> stageConfig) {
        debugStageConfig = stageConfig;
    }
    void ChangeStartupHealth(int newHealth) { health = newHealth; }
    void ChangeStartupLoot(int newGoldLoot, int newGemLoot);

private:
    engine::Ref<boot::StageConfig> debugStageConfig;
    int health = 0;
    int goldLoot = 0;
    int gemLoot = 0;
    std::vector<battlefield::DeckSpellData> deckSpells;

    ENGINE_FIELDS(DebugMatchStartupPrecondition, debugStageConfig, health, goldLoot, gemLoot, deckSpells)
};

/// The creative scene's links to its match input and its tools.
class CreativeCorePrecondition final : public PassivePrecondition {
private:
    engine::Ref<DebugMatchStartupPrecondition> debugMatchStartupPrecondition;
    engine::Ref<devtools::DebugCreativeTools> debugCreativeTools;

    ENGINE_FIELDS(CreativeCorePrecondition, debugMatchStartupPrecondition, debugCreativeTools)
};

/// Marks the place of the camera change among the creative scene's steps.
class CreativeCoreCameraChangePrecondition final : public PassivePrecondition {
private:
    engine::Ref<devtools::DebugCreativeTools> debugCreativeTools;

    ENGINE_FIELDS(CreativeCoreCameraChangePrecondition, debugCreativeTools)
};

}  // namespace flow
