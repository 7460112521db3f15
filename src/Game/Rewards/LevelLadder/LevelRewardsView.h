#pragma once

#include "Engine/Core/Event.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Rewards/LevelLadder/RewardItemsView.h"
#include "Game/Tutorial/Scenario/Anchors/AnchorTypes.h"

namespace boot {
class PlayerProgressModel;
}
namespace ui {
class Button;
}

namespace rewards {

class LadderRewardsParticles;
struct PlayerProgressState;

/// A row of the level ladder: one level's rewards, its piece of the bar, and the button that collects them.
class LevelRewardsView final : public RewardItemsView {
public:
    void Initialize(int level, const RewardList& rewards, bool isInFog, bool isParity,
                    const boot::PlayerProgressModel& playerProgressModel,
                    engine::Ref<hero::SpellCardService> spellCardService);
    void Refresh(boot::RewardCollectionState levelRewardState, bool isInFog);
    /// Plays the collect burst and then raises `OnLevelRewardsTap`, if the rewards are waiting.
    void OnTap();
    /// Lets a scenario point at the collect button, and hear of its use.
    void AddUIAnchor(tutorial::UIAnchorType type);

    int Level() const { return _level; }
    bool IsInFog() const { return _isInFog; }
    engine::Ref<engine::RectTransform> RectTransform() const { return rect; }

    /// A level's mark is in the middle of its row, so its experience runs on into the next row. Below 0 is
    /// empty.
    static float CalculateFill(int rowLevel, const PlayerProgressState& player);

    engine::Event<int> OnLevelRewardsTap;

private:
    using Switchers = std::vector<engine::Ref<common::AbstractSwitcher>>;

    void UpdateBar();

    engine::Ref<LadderRewardsParticles> ladderRewardsParticles;
    Switchers collectedSwitchers;  // each list shows its first look while its condition holds
    Switchers lockedSwitchers;
    Switchers canCollectSwitchers;
    Switchers paritySwitchers;
    Switchers fogSwitchers;
    engine::Ref<ui::Image> fillImage;
    engine::Ref<common::AbstractSwitcher> filledImage;
    float filledThreshold = 0.05f;
    engine::Ref<ui::Button> collectButton;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::SceneObject> overlay;  // covers collected rewards
    engine::Ref<ui::Image> backgroundImage;
    engine::Sprite baseImage;
    engine::Sprite activeImage;
    engine::Ref<ui::Text> levelText;

    const boot::PlayerProgressModel* _playerProgressModel = nullptr;  // outlives every scene
    boot::RewardCollectionState _levelRewardState = boot::RewardCollectionState::Locked;
    int _level = 0;
    bool _isInFog = false;
    bool _isParity = false;

    ENGINE_FIELDS(LevelRewardsView, ladderRewardsParticles, collectedSwitchers, lockedSwitchers,
                  canCollectSwitchers, paritySwitchers, fogSwitchers, fillImage, filledImage, filledThreshold,
                  collectButton, rect, overlay, backgroundImage, baseImage, activeImage, levelText)
};

}  // namespace rewards
