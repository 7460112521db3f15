// The small views of a spell's shards and of a new spell.
#pragma once

#include "Game/Rewards/Items/RewardItem.h"
#include "Game/Rewards/Widgets/SpellSmallFrameView.h"

namespace hero {
class SpellCard;
}

namespace rewards {

/// A number of shards of one card.
class SpellRewardItem final : public AnimatedListItem {
public:
    void Initialize(const hero::SpellCard& card, int shardCount);
    void InitializeCardReward(const Reward& shards, const hero::SpellCard& card) {
        Initialize(card, shards.Count);
    }

private:
    engine::Ref<SpellSmallFrameView> spellSmallFrameView;
    engine::Ref<ui::Image> puzzleIcon;
    std::vector<RareFramePair> rareFramePairs;
    engine::Ref<ui::Text> count;
    std::string countFormat = "x{0}";

    ENGINE_FIELDS(SpellRewardItem, spellSmallFrameView, puzzleIcon, rareFramePairs, count, countFormat)
};

/// The same as a reward item. It throws for anything but individual shards.
class RewardItemForShards final : public RewardItemBase {
public:
    void Initialize(const RewardPtr& reward, bool isDoubleReward) override;

private:
    engine::Ref<SpellRewardItem> spellRewardItem;
    engine::Ref<RewardItem> rewardItem;

    ENGINE_FIELDS(RewardItemForShards, spellRewardItem, rewardItem)
};

/// The same in an offer.
class SpellShardOfferItem final : public engine::Component {
public:
    void Initialize(const casting::SpellConfig& spellConfig, int count);

private:
    engine::Ref<SpellRewardItem> spellRewardItem;

    ENGINE_FIELDS(SpellShardOfferItem, spellRewardItem)
};

/// A new spell: its frame and its name.
class SpellProgressItem final : public SpellSmallFrameView {
public:
    void Initialize(const casting::SpellConfig& spellConfig);

private:
    engine::Ref<ui::Text> cardName;

    ENGINE_FIELDS(SpellProgressItem, cardName)
};

}  // namespace rewards
