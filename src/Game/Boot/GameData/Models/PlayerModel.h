#pragma once

#include "Engine/Core/Event.h"
#include "Game/Boot/GameData/Models/RecordModel.h"
#include "Game/Boot/GameData/Records/PlayerData.h"

namespace boot {

/// Who the player is, their deck, their place in the tutorial and the campaign, and their settings.
class PlayerModel final : public RecordModel<PlayerData> {
public:
    using RecordModel::RecordModel;

    std::string Id() const { return _data.Id.value_or(""); }
    std::string Nickname() const { return _data.NickName.value_or(""); }
    void SetNickName(std::string nickname);

    /// The deck, by slot index.
    const engine::OrderedMap<int, SpellId>& SelectedSpells() const { return _data.SelectedSpellSlotIndex; }
    /// Replaces what the slot holds; throws when the spell is in any slot already.
    void SelectCard(SpellId spellId, int slotIndex);
    void UnselectCard(int slotIndex) { _data.SelectedSpellSlotIndex.Remove(slotIndex); }

    /// The stage that the player has selected.
    int CurrentStageOrderNumber() const { return _data.CurrentStageOrderNumber; }
    void SetCurrentStage(int stageNumber) { _data.CurrentStageOrderNumber = stageNumber; }
    /// The next stage to play. It grows with each newly completed stage and never falls.
    int CurrentStageNumber() const { return _data.CurrentStageNumber; }
    const std::vector<int>& CompletedStages() const { return _data.CompletedStages; }
    void MarkStageAsComplete(int stageNumber);
    void MarkStagesAsNotComplete(std::vector<int> stageNumbers);
    const std::string& PreviousStageId() const { return _data.PreviousStageId; }
    void SetPreviousStageId(std::string stageId) { _data.PreviousStageId = std::move(stageId); }
    /// How often the campaign has begun again from its first stage.
    int PveCycleCount() const { return _data.StageCycleCount; }
    void IncreasePveCycleCounter();
    /// The id of the latest match.
    int CoreCounter() const { return _data.CoreCounter; }
    void IncreaseMatchId();

    bool IsTutorialComplete() const { return _data.IsTutorialComplete; }
    void MarkTutorialAsComplete(bool isTutorialComplete) { _data.IsTutorialComplete = isTutorialComplete; }
    bool IsScenarioComplete(ScenarioId scenarioId) const;
    /// Each mark adds one entry, so a scenario can be listed more than once; unmarking takes every entry.
    void MarkScenarioAsComplete(ScenarioId scenarioId, bool complete);
    /// For each scenario, the last check-point action that was completed.
    const engine::OrderedMap<ScenarioId, int>& ScenarioCheckPointActionIndex() const {
        return _data.ScenarioCheckPointIndex;
    }
    void MarkAsCheckPointComplete(ScenarioId scenarioId, int actionIndex);

    /// The product whose reward waits for an advertisement to end.
    const std::optional<std::string>& CurrentProductToAdReward() const {
        return _data.CurrentProductToAdReward;
    }
    void SetAdProduct(std::optional<std::string> productId);

    PermissionStatus ConsentPermissionStatus() const { return _data.ConsentPermissionStatus; }
    void SetConsentPermissionStatus(PermissionStatus status) { _data.ConsentPermissionStatus = status; }
    bool AudioMuted() const { return _data.AudioMuted; }
    void MuteAudio(bool mute) { _data.AudioMuted = mute; }
    bool HapticDisabled() const { return _data.HapticDisabled; }
    void DisableHaptic(bool disabled) { _data.HapticDisabled = disabled; }

    engine::Event<> NicknameChanged;
};

}  // namespace boot
