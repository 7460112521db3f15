#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Common/LoggerSystem/Match/PlayerCoreData.h"

namespace common {
class AbstractSwitcher;
}

namespace flow {
class DebugTools;
}

namespace rewards {
class RankBadge;
class RanksConfig;
}  // namespace rewards

namespace ui {
class Container;
class Text;
}  // namespace ui

namespace legacy {

/// Introduces the two players of a match, and then hides by itself.
class StartMatchScreen final : public engine::Component {
public:
    /// What a step of the introduction takes when the fast start is switched on, in seconds.
    static constexpr float FastStartDuration = 0.01f;

    /// Returns the seconds to wait for it.
    float ShowStartMatchScreen(const common::PlayerCoreData& player, const common::PlayerCoreData& enemy);

private:
    std::string RankText(const common::RankCoreData& rank) const;
    void SetUpPlayerRankText(const common::RankCoreData& rank);

    engine::Ref<ui::Container> uiContainer;
    engine::Ref<ui::Text> playerNicknameText;
    engine::Ref<ui::Text> playerRankText;
    engine::Ref<ui::Text> enemyNicknameText;
    engine::Ref<ui::Text> enemyRankText;
    engine::Ref<flow::DebugTools> debugTools;
    engine::Ref<rewards::RankBadge> playerRankBadge;
    engine::Ref<rewards::RankBadge> enemyRankBadge;
    engine::Ref<rewards::RanksConfig> ranksConfig;
    std::vector<engine::Ref<common::AbstractSwitcher>> calibrationTextsSwitchers;  // calibrating, ranked
    engine::Ref<ui::Text> calibrationText;
    std::string calibrationRankText = "???";
    std::string calibrationLeftText = "{0}/{1} Matches to Rank";
    bool needDebugLogs = false;

    ENGINE_FIELDS(StartMatchScreen, uiContainer, playerNicknameText, playerRankText, enemyNicknameText,
                  enemyRankText, debugTools, playerRankBadge, enemyRankBadge, ranksConfig,
                  calibrationTextsSwitchers, calibrationText, calibrationRankText, calibrationLeftText,
                  needDebugLogs)
};

}  // namespace legacy
