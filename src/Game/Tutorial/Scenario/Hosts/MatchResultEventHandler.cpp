/*
 * Passes match results on to ScenarioService, but holds back a result that brings rewards until
 * the rewards screen has closed. The held result is the only state, and the two event handlers
 * share it.
 */
#include "Game/Tutorial/Scenario/Hosts/MatchResultEventHandler.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Rewards/Screen/RewardView.h"
#include "Game/Tutorial/Scenario/ScenarioService.h"

namespace tutorial {

ENGINE_REGISTER(MatchResultEventHandler)

namespace {

void Forward(const rewards::MatchResultsEventArgs& args) {
    engine::Guarded([&] { ScenarioService::Instance().OnMatchResult(args.ProgressResultData.MatchResult); });
}

}  // namespace

void MatchResultEventHandler::OnMatchResult(const rewards::MatchResultsEventArgs& args) {
    if (args.Rewards.empty()) {
        Forward(args);
    } else {
        // A newer result with rewards replaces one still held.
        _matchResult = args;
    }
}

void MatchResultEventHandler::OnRewardsClosed() {
    // Emptied before forwarding, so closing the screen again sends nothing twice.
    if (const auto held = std::exchange(_matchResult, std::nullopt)) {
        Forward(*held);
    }
}

void MatchResultEventHandler::WhenCreated() {
    rewardService->OnMatchResult.Subscribe(this, &MatchResultEventHandler::OnMatchResult);
    rewardView->RewardsClosed.Subscribe(this, &MatchResultEventHandler::OnRewardsClosed);
}

}  // namespace tutorial
