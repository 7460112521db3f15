/*
 * Defines the saved player record, with defaults that stand for a player who has done nothing yet.
 * Its deck depends on two other records: PlayerProgressData says which slots exist, and the card
 * record which spells are playable. RecordRepairs checks the deck against both.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/OrderedMap.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Boot/GameData/Records/UpdatableData.h"

namespace boot {

/// The saved record of who the player is, their deck, their place in the campaign and their settings.
struct PlayerData final : SavedRecord<PlayerData> {
    static constexpr const char* Key = "player_data";

    // An absent or empty id is replaced by a new one in the repair.
    std::optional<std::string> Id;
    // Only an absent name is replaced; an empty one is kept.
    std::optional<std::string> NickName;
    // Spell by deck slot. The repair keeps a spell in one slot only.
    engine::OrderedMap<int, SpellId> SelectedSpellSlotIndex;
    engine::OrderedMap<ScenarioId, int> ScenarioCheckPointIndex;
    bool IsTutorialComplete = false;
    bool IsMetaTutorialComplete = false;
    int StageCycleCount = 0;
    int CoreCounter = 0;
    // Compared with the campaign's stageNumber values; an unknown one falls back to the lowest
    // outside the tutorial.
    int CurrentStageOrderNumber = 0;
    int CurrentStageNumber = 0;
    std::string PreviousStageId;
    std::vector<int> CompletedStages;
    std::vector<ScenarioId> CompletedScenarios;
    std::optional<std::string> CurrentProductToAdReward;
    PermissionStatus ConsentPermissionStatus = PermissionStatus::NotDetermined;
    bool AudioMuted = false;
    bool HapticDisabled = false;

    ENGINE_FIELDS(PlayerData, Id, NickName, SelectedSpellSlotIndex, ScenarioCheckPointIndex,
                  IsTutorialComplete, IsMetaTutorialComplete, StageCycleCount, CoreCounter,
                  CurrentStageOrderNumber, CurrentStageNumber, PreviousStageId, CompletedStages,
                  CompletedScenarios, CurrentProductToAdReward, ConsentPermissionStatus, AudioMuted,
                  HapticDisabled)
};

}  // namespace boot
