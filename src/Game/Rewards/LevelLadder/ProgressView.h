#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Common/Tools/ProtectedCoroutineLauncher.h"

namespace hero {
class SpellCardService;
}
namespace tutorial {
class ScenarioConfig;
}
namespace ui {
class Container;
class ScrollView;
enum class Visibility;
}  // namespace ui

namespace rewards {

class LevelRewardsView;
class ProgressService;
class ProgressStatistics;
class RewardService;
class RewardView;

/// The level ladder: a row for each level up to a little beyond the player's. The rows are made once a scene.
/// Its object must stay active while the page is hidden, because a level's grant runs on it.
class ProgressView final : public engine::Component {
public:
    /// With `updateScroll` it also scrolls to the first rewards that wait, or else to the player's level.
    void Refresh(bool updateScroll);
    /// The last level that is not in the fog.
    int VisibleRewardsCount() const;

private:
    void WhenEnabled() override;
    void FirstUpdate() override;

    void CreateRow(int level, bool isInFog);
    void FocusOn(const LevelRewardsView& row);
    bool IsTutorialComplete() const;

    void OnLevelRewardsTap(int level);
    void OnRewardsClosed() { Refresh(true); }
    void OnPlayerProgressChanged() { Refresh(true); }
    void OnVisibleCallback(ui::Visibility visibility);

    engine::Ref<ui::Container> container;
    engine::Ref<ProgressService> progressService;
    engine::Ref<RewardService> rewardService;
    engine::Ref<ui::ScrollView> scroll;
    engine::Ref<engine::SceneObject> levelRewardsContainer;
    engine::Template<LevelRewardsView> levelRewardsPrefab;
    int futureRewardsCount = 4;
    int rewardsInFogCount = 2;
    engine::Ref<ProgressStatistics> progressStatistics;
    engine::Ref<hero::SpellCardService> spellCardService;
    engine::Ref<tutorial::ScenarioConfig> targetScenario;  // the tutorial that points at the first rows
    engine::Ref<RewardView> rewardView;

    std::vector<engine::Ref<LevelRewardsView>> _views;
    common::ProtectedCoroutineLauncher _protectedCoroutineLauncher;
    engine::RoutineHandle _scrollCoroutine;

    ENGINE_FIELDS(ProgressView, container, progressService, rewardService, scroll, levelRewardsContainer,
                  levelRewardsPrefab, futureRewardsCount, rewardsInFogCount, progressStatistics,
                  spellCardService, targetScenario, rewardView)
};

}  // namespace rewards
