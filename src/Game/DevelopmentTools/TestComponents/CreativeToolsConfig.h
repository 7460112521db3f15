/*
 * Describes a staged match as plain data, without any logic. One asset holds the settings of the
 * whole match, and its `rolls` list holds a `ScenarioRoll` for each scripted bonus roll. Both
 * types list their fields in `ENGINE_FIELDS`, so a new field has to be declared and listed.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Game/Battlefield/MatchData/DeckSpell.h"
#include "Game/Battlefield/Waves/WaveConfig.h"

namespace bonuses {
// Forward declarations are enough here, as the fields hold these configs through references. Code
// that looks inside one needs its own header.
class BonusConfig;
class BonusesSettingsConfig;
}  // namespace bonuses
namespace boot {
class StageConfig;
}  // namespace boot

namespace devtools {

/// One scripted bonus roll of a staged match.
struct ScenarioRoll {
    float delayToRoll = 0;  // seconds
    std::vector<engine::Ref<bonuses::BonusConfig>> rollBonuses;
    std::vector<engine::Ref<bonuses::BonusConfig>> additionalBonuses;
    bool needRemoveAllSpells = false;
    std::vector<battlefield::DeckSpellData> spellsAfterRoll;
    bool needZeroCooldown = false;

    ENGINE_FIELDS(ScenarioRoll, delayToRoll, rollBonuses, additionalBonuses, needRemoveAllSpells,
                  spellsAfterRoll, needZeroCooldown)
};

/// The settings of a staged demonstration match. Nothing in the game reads them.
class CreativeToolsConfig final : public engine::Asset {
public:
    bool setUnkillable = false;
    // The one switch that is on by default: an untouched asset asks for a low health of 1 beside a
    // maximum of 10.
    bool setLowHealth = true;
    int maxHealth = 10;
    int lowHealth = 1;
    bool needAnimateLowHealth = false;

    bool defaultActive = false;
    bool defaultVisibleSpellsUI = false;
    std::vector<engine::Ref<bonuses::BonusConfig>> defaultAutoBonusesConfig;

    bool needChangeCamera = false;
    float xValueOfWidthAnchors = 12;
    float topChangeOffset = 0;
    float bottomChangeOffset = 0;
    bool needAnimationMoveModifier = false;
    float animationMoveModifier = 1;

    // Optional, unlike the references in the lists, so an asset may leave the stage unset.
    engine::OptionalRef<boot::StageConfig> creativeStageConfig;
    std::vector<battlefield::DeckSpellData> initialDeckSpells;
    int goldLoot = 0;
    int gemLoot = 0;

    engine::OptionalRef<bonuses::BonusesSettingsConfig> bonusesSettingsConfig;
    std::vector<ScenarioRoll> rolls;
    bool forceBlockBossBonuses = false;

    bool needShowWavePlate = false;
    float delayToShowWavePlate = 0;  // seconds
    bool needCustomText = false;
    // The empty braces give the enumerator whose value is zero, so the field is never
    // uninitialised.
    battlefield::WaveType waveTypePlate{};
    std::string customText;

    ENGINE_FIELDS(CreativeToolsConfig, setUnkillable, setLowHealth, maxHealth, lowHealth,
                  needAnimateLowHealth, defaultActive, defaultVisibleSpellsUI, defaultAutoBonusesConfig,
                  needChangeCamera, xValueOfWidthAnchors, topChangeOffset, bottomChangeOffset,
                  needAnimationMoveModifier, animationMoveModifier, creativeStageConfig, initialDeckSpells,
                  goldLoot, gemLoot, bonusesSettingsConfig, rolls, forceBlockBossBonuses, needShowWavePlate,
                  delayToShowWavePlate, needCustomText, waveTypePlate, customText)
};

}  // namespace devtools
