/*
 * Plays the opening of one chest as a small state machine driven by taps: the contents are
 * granted, revealed one by one, shown together as a list, and then `OnContinue` is raised.
 * `SetChest` has to come first; it clears what the last chest left and fills both the queue of
 * rewards to reveal and the hidden list. The queue shrinks with each reveal, while the list items
 * stay until the next reset. A tap during a running timeline is used up by it and does not move
 * the state on.
 */
#include "Game/Rewards/Screen/ChestPopup.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Game/Boot/Haptic/HapticController.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Rewards/Configs/RewardImagesConfig.h"
#include "Game/Rewards/Items/RewardItem.h"
#include "Game/Rewards/Items/SoloRewardCardView.h"
#include "Game/Rewards/Items/SpellRewardItem.h"
#include "Game/Rewards/RewardProcessor.h"
#include "Game/Rewards/Screen/ChestRectTransformStates.h"
#include "Game/Rewards/Variations/RewardKinds.h"
#include "Game/Rewards/Widgets/ChestImageToggle.h"

namespace rewards {

ENGINE_REGISTER(ChestPopup, &ChestPopup::TapToContinue, &ChestPopup::ChestOpenSprite, &ChestPopup::CloseEvent)

void ChestPopup::SetChest(std::shared_ptr<ChestReward> chest) {
    // Has to run before anything is added, as it empties the list and the queue that the loop
    // below fills.
    SetStartState();
    SpawnChestImage(chest->ChestType);
    for (const RewardPtr& reward : chest->Rewards) {
        // Chooses the spell before the list item is made, because `AddListItem` picks the prefab
        // by it. A reward without a count, or shards for which no spell is found, appear neither
        // in the list nor in the queue, but they stay in the chest's own rewards.
        reward->SetAvailableToCollect(reward->Count > 0 && TryChooseSpell(*reward));
        if (reward->IsAvailableToCollect) {
            _rewardsListAnimations.push_back(AddListItem(reward));
            _chestRewardsToCollect.push_back(reward);
        }
    }
    rewardsContainer->SetActive(true);
    // The container is active but scaled to nothing, so the items exist unseen until
    // `ShowAllRewards` sets the scale to 1.
    rewardsContainer->GetTransform().SetLocalScale(engine::Vec3(0));
    _chestReward = std::move(chest);
}

void ChestPopup::SetStartState() {
    playableDirector->Stop();
    // The routines must stop before the items are destroyed, or the sequence of the last chest
    // would go on playing items that are gone.
    _showSequenceRewards.Stop();
    _movingToTop.Stop();
    _chestOpenState = ChestOpenStates::StartChest;
    rewardsContainer->SetActive(false);
    rewardsContainer->DestroyChildren();
    _rewardsListAnimations.clear();
    _chestRewardsToCollect.clear();
    HideSoloReward();
    chestRectTransformStates->SetStart();
    chestRectTransformStates->SetDefaultScale();
}

void ChestPopup::SpawnChestImage(boot::ChestType type) {
    const ChestImages& images = rewardsImageConfig->FindChest(type);
    // The popup shows one chest image at a time, so that of the last chest goes before the new one
    // is made.
    if (_spawnedChestImageToggle) {
        _spawnedChestImageToggle->Owner().Destroy();
    }
    _spawnedChestImageToggle = images.chestImagePrefabForOpen.Instantiate(chestImageParent);
    _spawnedChestImageToggle->SetClosed();
}

// True for a reward that needs no choice; false only if no spell of that rarity can be upgraded.
// The choice is written into the shared reward, so showing the same chest again keeps the spell,
// and it is made before `GrantAndOpen` opens the chest.
bool ChestPopup::TryChooseSpell(Reward& reward) const {
    auto* shards = reward.As<RandomIndividualShardReward>();
    if (!shards || shards->SpellId != boot::SpellId::Undefined) {
        return true;
    }
    const std::optional<boot::SpellId> spell = cardService->TryGetSpellToUpgrade(shards->RareType);
    if (spell) {
        shards->SetSpell(*spell);
    }
    return spell.has_value();
}

engine::Ref<IPlayUIAnimation> ChestPopup::AddListItem(const RewardPtr& reward) {
    if (const std::optional<boot::SpellId> spell = ShardSpellOf(*reward)) {
        const hero::SpellCard& card = *cardService->GetSpellCard(*spell);
        const engine::Ref<SpellRewardItem> item = rewardsSpellToListPrefab.Instantiate(rewardsContainer);
        item->InitializeCardReward(*reward, card);
        return item;
    }
    const auto& prefab = reward->As<GemReward>() ? gemRewardsCardToListPrefab : rewardsCardToListPrefab;
    const engine::Ref<RewardItemForChestAllRewardsList> item = prefab.Instantiate(rewardsContainer);
    item->RewardItem().Initialize(reward, false);
    return item;
}

void ChestPopup::StartAnimation() {
    _chestOpenState = ChestOpenStates::StartChest;
    rewardsAnimator->SetTrigger("StartAnimation");
}

// With two rewards and no taps during a timeline, the first tap grants the chest and reveals one
// reward, the second reveals the other, the third shows the list, and the fourth raises
// `OnContinue` if the list items have finished. A tap while the grant is running is dropped, as it
// would start another one.
void ChestPopup::TapToContinue() {
    if (IsGranting()) {
        return;
    }
    if (engine::Require(_chestReward, "chest").Rewards.empty()) {
        LogEmptyChest(this, *_chestReward);
        OnContinue.Raise();
        return;
    }
    switch (_chestOpenState) {
        case ChestOpenStates::StartChest:
        case ChestOpenStates::OpenReward:
            // Later taps in these states find the chest already collected and only reveal the next
            // reward.
            if (_chestReward->RewardCollected) {
                OpenChest();
            } else {
                _protectedCoroutineLauncher.StartCoroutine(*this, GrantAndOpen());
            }
            break;
        case ChestOpenStates::AllRewardsList:
            if (!TrySkipDirectorTimelineAnimation()) {
                ShowAllRewards();
                _chestOpenState = ChestOpenStates::EndOpening;
            }
            break;
        case ChestOpenStates::EndOpening:
            EndOpening();
            break;
    }
}

engine::Routine ChestPopup::GrantAndOpen() {
    if (const auto haptics = boot::HapticController::Instance()) {
        haptics->PlayHaptic(boot::HapticEvent::OpenChest);
    }
    // The reveal waits for the grant, so if granting throws, no reward is shown.
    co_await _chestReward->Open(rewardProcessor);
    OpenChest();
}

void ChestPopup::OpenChest() {
    _chestOpenState = ChestOpenStates::OpenReward;
    // A tap during a reveal only deals with that timeline. The next reward stays in the queue for
    // the following tap.
    if (TrySkipDirectorTimelineAnimation()) {
        return;
    }
    HideSoloReward();
    rewardsAnimator->SetTrigger("Open");
    _spawnedChestImageToggle->SetClosed();
    RewardPtr reward;
    if (!_chestRewardsToCollect.empty()) {
        reward = _chestRewardsToCollect.front();
        _chestRewardsToCollect.pop_front();
    }
    // Checked after the reward is taken, so the state already moves on while the last one is being
    // revealed. If no reward was available the queue is empty from the start: nothing is revealed
    // and the next tap leads to the list. A single scroll skips the list.
    if (_chestRewardsToCollect.empty()) {
        _chestOpenState = IsSingleScroll() ? ChestOpenStates::EndOpening : ChestOpenStates::AllRewardsList;
    }
    if (reward) {
        Reveal(reward);
    }
}

void ChestPopup::Reveal(const RewardPtr& reward) {
    soloRewardCardView->SetUp(reward, cardService);
    if (ShardSpellOf(*reward)) {
        playableDirector->SetTimeline(openCardPlayable);
    } else {
        playableDirector->SetTimeline(reward->As<ScrollReward>() ? openScrollRewardPlayable
                                                                 : openDefaultRewardPlayable);
    }
    playableDirector->Play();
}

void ChestPopup::HideSoloReward() {
    soloRewardCardView->HideAll();
    if (soloRewardShowParent) {
        soloRewardShowParent->DestroyChildren();
    }
}

void ChestPopup::ChestOpenSprite() {
    if (_spawnedChestImageToggle) {
        _spawnedChestImageToggle->SetOpened(true);
    } else {
        common::Logger::LogError(this, "ChestImageToggle is null");
    }
}

void ChestPopup::ShowAllRewards() {
    HideSoloReward();
    rewardsContainer->GetTransform().SetLocalScale(engine::Vec3(1));
    // Both animations run side by side. Their handles are kept so that `SetStartState` can stop
    // them.
    _showSequenceRewards = Start(ShowSequenceRewards());
    _movingToTop = Start(chestRectTransformStates->ToTopAnimation());
    rewardsAnimator->SetTrigger("AllRewards");
}

// The items start one after another: the third begins after the total delay and two of the gaps.
engine::Routine ChestPopup::ShowSequenceRewards() {
    co_await engine::Seconds(rewardTotalSpawnDelay);
    for (const engine::Ref<IPlayUIAnimation>& item : _rewardsListAnimations) {
        item->PlayAnimation();
        co_await engine::Seconds(betweenRewardSpawnDelay);
    }
}

void ChestPopup::EndOpening() {
    // A single scroll has no list to wait for.
    if (IsSingleScroll()) {
        if (!TrySkipDirectorTimelineAnimation()) {
            OnContinue.Raise();
        }
    } else if (std::ranges::all_of(_rewardsListAnimations,
                                   [](const auto& item) { return item->IsFinished(); })) {
        OnContinue.Raise();
    } else {
        // The sequence is stopped first, or it would go on to play items that have just been put
        // into their final state. This tap does not raise the event; that is left to a later one.
        _showSequenceRewards.Stop();
        for (const engine::Ref<IPlayUIAnimation>& item : _rewardsListAnimations) {
            item->SetFinalState();
        }
    }
}

// Returns true whenever a timeline was running, even if it was not skipped, so the caller treats
// the tap as used. With `disableSkipForCardReward` set, the reveal of a single scroll plays to its
// end.
bool ChestPopup::TrySkipDirectorTimelineAnimation() {
    if (!playableDirector->IsPlaying()) {
        return false;
    }
    if (!disableSkipForCardReward || !IsSingleScroll()) {
        playableDirector->SkipToEnd();
    }
    return true;
}

// Counts all the chest's rewards, including those that `SetChest` left out, so a scroll beside an
// unavailable reward does not count as single.
bool ChestPopup::IsSingleScroll() const {
    return _chestReward->Rewards.size() == 1 && _chestReward->Rewards.front()->As<ScrollReward>();
}

void ChestPopup::LogEmptyChest(const common::LogSource& source, const ChestReward& chest) {
    common::Logger::LogError(source,
                             engine::Format("Chest is empty \n ID: {0} {1}", chest.Id, chest.ChestType));
}

}  // namespace rewards
