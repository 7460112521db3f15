#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Rewards/Progressions/LevelProgress.h"
#include "Game/Rewards/Progressions/ResourceHelper.h"

namespace boot {
class GlobalConfigsAsset;
}

namespace casting {
class SpellCollectionConfig;
}

namespace rewards {

/// Turns experience into the player's level, with the level rewards and the castle health that come with it.
/// Rating progress is accepted and ignored.
class ProgressService final : public engine::Component {
public:
    /// Adds to the total.
    engine::Routine ApplyProgress(boot::ProgressType progressType, int count);
    /// Replaces the total. The stored level never falls.
    engine::Routine SetProgress(boot::ProgressType progressType, int targetValue);
    /// Runs by itself when the service is created, so that views find the state at their first update.
    engine::Routine RecalculateProgress();
    engine::Routine SaveProgressRoutine();

    const rewards::PlayerProgressState& PlayerProgressState() const;
    int MaxLevel() const;
    /// The total experience at which that level is complete.
    int GetLevelExperienceGoal(int targetLevel) const {
        return _levelProgression.value().CalculateLevelExperienceGoal(targetLevel);
    }
    std::optional<int> TryGetHealthForLevel(int level) const {
        return _levelProgression.value().TryGetHealthForLevel(level);
    }
    common::ResourceAmounts GetResources() const { return ResourceHelper::GetResources(); }

    engine::Event<rewards::PlayerProgressState> OnPlayerProgressChanged;
    /// Once for a jump over several levels, with the last of them.
    engine::Event<int> OnLevelUp;

private:
    void WhenCreated() override;
    engine::Routine RaiseLevelTo(int level);
    engine::Routine OnProgressChangedRoutine(rewards::PlayerProgressState state);
    void LogLevelUpEvent(int newLevel) const;

    engine::Ref<boot::GlobalConfigsAsset> globalConfigsAsset;
    engine::OptionalRef<casting::SpellCollectionConfig> spellCollectionConfig;
    std::optional<LevelProgress> _levelProgression;

    ENGINE_FIELDS(ProgressService, globalConfigsAsset, spellCollectionConfig)
};

}  // namespace rewards
