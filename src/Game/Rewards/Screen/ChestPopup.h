#pragma once

#include <deque>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Common/Tools/ProtectedCoroutineLauncher.h"
#include "Game/Rewards/Variations/ChestReward.h"

namespace common {
class LogSource;
}
namespace engine {
class AnimationClip;
class Animator;
class TimelinePlayer;
}  // namespace engine
namespace hero {
class SpellCardService;
}

namespace rewards {

class ChestImageToggle;
class ChestRectTransformStates;
class IPlayUIAnimation;
class RewardItemForChestAllRewardsList;
class SoloRewardCardView;
class SpellRewardItem;

/// What the next tap on a chest does: open it, show its next reward, list them all, or move on.
enum class ChestOpenStates { StartChest = 0, OpenReward = 1, AllRewardsList = 2, EndOpening = 3 };

/// Opens a chest tap by tap. The first tap grants all of its contents; the rest is show.
class ChestPopup final : public engine::Component {
public:
    /// Starts over with a closed chest, and chooses the cards of its random shards.
    /// Throws for a chest without a picture, or with shards of a spell without a card.
    void SetChest(std::shared_ptr<ChestReward> chest);
    void StartAnimation();
    void TapToContinue();

    /// The opening animation calls this as the lid flies up.
    void ChestOpenSprite();
    void CloseEvent() { OnContinue.Raise(); }

    /// Deactivating the popup now would leave the grant half done.
    bool IsGranting() const { return _protectedCoroutineLauncher.IsCoroutineRunning(); }
    bool IsGranting(const std::string& chestId) const { return IsGranting() && _chestReward->Id == chestId; }

    static void LogEmptyChest(const common::LogSource& source, const ChestReward& chest);

    /// The player is done with this chest.
    engine::Event<> OnContinue;

private:
    void SetStartState();
    void SpawnChestImage(boot::ChestType type);
    bool TryChooseSpell(Reward& reward) const;
    engine::Ref<IPlayUIAnimation> AddListItem(const RewardPtr& reward);

    engine::Routine GrantAndOpen();
    void OpenChest();
    void Reveal(const RewardPtr& reward);
    void HideSoloReward();
    void ShowAllRewards();
    engine::Routine ShowSequenceRewards();
    void EndOpening();
    /// Tells whether a playing reveal has used the tap up.
    bool TrySkipDirectorTimelineAnimation();
    bool IsSingleScroll() const;

    engine::Ref<engine::TimelinePlayer> playableDirector;
    engine::Ref<engine::AnimationClip> openCardPlayable;
    engine::Ref<engine::AnimationClip> openDefaultRewardPlayable;
    engine::Ref<engine::AnimationClip> openScrollRewardPlayable;
    engine::Ref<engine::SceneObject> rewardsContainer;
    engine::Ref<engine::SceneObject> chestImageParent;
    engine::OptionalRef<engine::SceneObject> soloRewardShowParent;  // emptied before each single reward
    engine::Ref<ChestRectTransformStates> chestRectTransformStates;
    engine::Ref<SoloRewardCardView> soloRewardCardView;
    engine::Template<RewardItemForChestAllRewardsList> rewardsCardToListPrefab;
    engine::Template<RewardItemForChestAllRewardsList> gemRewardsCardToListPrefab;
    engine::Template<SpellRewardItem> rewardsSpellToListPrefab;
    engine::Ref<RewardImagesConfig> rewardsImageConfig;
    engine::Ref<engine::Animator> rewardsAnimator;
    engine::Ref<hero::SpellCardService> cardService;
    engine::Ref<RewardProcessor> rewardProcessor;
    float rewardTotalSpawnDelay = 0.2f;
    float betweenRewardSpawnDelay = 0.2f;
    bool disableSkipForCardReward = true;  // a new spell's reveal always plays out

    engine::Ref<ChestImageToggle> _spawnedChestImageToggle;
    ChestOpenStates _chestOpenState = ChestOpenStates::StartChest;
    std::shared_ptr<ChestReward> _chestReward;
    std::deque<RewardPtr> _chestRewardsToCollect;  // those still to be revealed
    std::vector<engine::Ref<IPlayUIAnimation>> _rewardsListAnimations;
    engine::RoutineHandle _showSequenceRewards;
    engine::RoutineHandle _movingToTop;
    common::ProtectedCoroutineLauncher _protectedCoroutineLauncher;

    ENGINE_FIELDS(ChestPopup, playableDirector, openCardPlayable, openDefaultRewardPlayable,
                  openScrollRewardPlayable, rewardsContainer, chestImageParent, soloRewardShowParent,
                  chestRectTransformStates, soloRewardCardView, rewardsCardToListPrefab,
                  gemRewardsCardToListPrefab, rewardsSpellToListPrefab, rewardsImageConfig, rewardsAnimator,
                  cardService, rewardProcessor, rewardTotalSpawnDelay, betweenRewardSpawnDelay,
                  disableSkipForCardReward)
};

}  // namespace rewards
