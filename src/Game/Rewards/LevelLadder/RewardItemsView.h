#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Rewards/Items/ProgressChestRewardItem.h"
#include "Game/Rewards/Items/RewardItem.h"
#include "Game/Rewards/Items/SpellRewardItem.h"

namespace hero {
class SpellCard;
class SpellCardService;
}  // namespace hero

namespace rewards {

/// The card that a ladder shows in place of a scroll chest; an empty link for a reward shown as it is.
engine::Ref<hero::SpellCard> LadderCardOf(const Reward& reward, const hero::SpellCardService& cards);

/// The base of the views that lay rewards out side by side, each as the item of its kind.
class RewardItemsView : public engine::Component {
public:
    /// Keeps the order, but for scroll chests, which go to `scrollIndex` or as near to it as there is room.
    static RewardList SortRewards(const RewardList& rewards, int scrollIndex = 1);

protected:
    void ClearItems();
    void AddItem(const RewardPtr& reward);
    void RefreshItems(bool chestsGlow);

    engine::Ref<engine::SceneObject> rewardsContainer;
    engine::Ref<hero::SpellCardService> _spellCardService;
    std::vector<std::pair<engine::Ref<RewardItemBase>, RewardPtr>> _rewardItems;  // neither chests nor cards

private:
    engine::Template<RewardItem> rewardsPrefab;
    engine::Template<GemRewardItem> gemRewardsPrefab;
    engine::Template<ProgressChestRewardItem> chestRewardsPrefab;
    engine::Template<SpellProgressItem> spellProgressItem;

    std::vector<std::pair<engine::Ref<ProgressChestRewardItem>, std::shared_ptr<ChestReward>>>
        _chestRewardItems;

    ENGINE_FIELDS(RewardItemsView, rewardsContainer, rewardsPrefab, gemRewardsPrefab, chestRewardsPrefab,
                  spellProgressItem)
};

}  // namespace rewards
