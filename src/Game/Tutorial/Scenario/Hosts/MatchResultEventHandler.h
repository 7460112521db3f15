#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Game/Rewards/RewardEventArgs.h"

namespace rewards {
class RewardService;
class RewardView;
}  // namespace rewards

namespace tutorial {

/// Tells the main screens' scenarios how the last match ended, once its rewards screen has closed.
class MatchResultEventHandler final : public engine::Component {
public:
    /// A result without rewards is passed on at once.
    void OnMatchResult(const rewards::MatchResultsEventArgs& args);
    void OnRewardsClosed();

private:
    void WhenCreated() override;

    engine::Ref<rewards::RewardView> rewardView;
    engine::Ref<rewards::RewardService> rewardService;
    std::optional<rewards::MatchResultsEventArgs> _matchResult;

    ENGINE_FIELDS(MatchResultEventHandler, rewardView, rewardService)
};

}  // namespace tutorial
