/*
 * Changes the player's record: name, deck, campaign and tutorial progress. Most methods only write
 * to the record; setting the name also raises an event.
 */
#include "Game/Boot/GameData/Models/PlayerModel.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Game/Boot/GameData/Models/StoredValues.h"

namespace boot {

void PlayerModel::SetNickName(std::string nickname) {
    _data.NickName = std::move(nickname);
    // Raised after the write, so listeners read the new name.
    NicknameChanged.Raise();
}

void PlayerModel::SelectCard(SpellId spellId, int slotIndex) {
    // The target slot counts too: choosing the spell it already holds throws.
    if (engine::Contains(_data.SelectedSpellSlotIndex.Values(), spellId)) {
        throw engine::ArgumentOutOfRangeError("spellId");
    }
    _data.SelectedSpellSlotIndex[slotIndex] = spellId;
}

void PlayerModel::MarkStageAsComplete(int stageNumber) {
    // Returning here keeps a repeated stage from raising `CurrentStageNumber` twice.
    if (engine::Contains(_data.CompletedStages, stageNumber)) {
        engine::Log::Warning(engine::Format("Stage with number: {0}, is already completed.", stageNumber));
        return;
    }
    _data.CompletedStages.push_back(stageNumber);
    Increase(_data.CurrentStageNumber);
}

// The numbers come by value, so a caller can pass `CompletedStages()` itself while entries are
// erased. `CurrentStageNumber` stays, and completing an unmarked stage again raises it once more.
void PlayerModel::MarkStagesAsNotComplete(std::vector<int> stageNumbers) {
    std::erase_if(_data.CompletedStages, [&](int stage) { return engine::Contains(stageNumbers, stage); });
}

void PlayerModel::IncreasePveCycleCounter() {
    Increase(_data.StageCycleCount);
}

void PlayerModel::IncreaseMatchId() {
    Increase(_data.CoreCounter);
}

bool PlayerModel::IsScenarioComplete(ScenarioId scenarioId) const {
    return engine::Contains(_data.CompletedScenarios, scenarioId);
}

void PlayerModel::MarkScenarioAsComplete(ScenarioId scenarioId, bool complete) {
    if (complete) {
        _data.CompletedScenarios.push_back(scenarioId);
    } else {
        // Every copy, or a scenario marked twice would still read as complete once unmarked.
        std::erase(_data.CompletedScenarios, scenarioId);
    }
}

void PlayerModel::MarkAsCheckPointComplete(ScenarioId scenarioId, int actionIndex) {
    // Overwrites the earlier index, even with a lower one.
    _data.ScenarioCheckPointIndex[scenarioId] = actionIndex;
}

void PlayerModel::SetAdProduct(std::optional<std::string> productId) {
    _data.CurrentProductToAdReward = std::move(productId);
}

}  // namespace boot
