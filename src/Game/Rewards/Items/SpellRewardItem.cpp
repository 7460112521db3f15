/*
 * Fills the small views for spell shards and new spells. Shard views end up in one method that
 * sets the puzzle icon, the frame and the count, whether they start from a reward or from an
 * offer. Both of those routes look the card up through the global game context, which must
 * therefore exist by then.
 */
#include "Game/Rewards/Items/SpellRewardItem.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Rewards/Variations/RewardKinds.h"

namespace rewards {

ENGINE_REGISTER(SpellRewardItem)
ENGINE_REGISTER(RewardItemForShards)
ENGINE_REGISTER(SpellShardOfferItem)
ENGINE_REGISTER(SpellProgressItem)

namespace {

// The reference does not keep the card alive; the callers here use it at once and do not store it.
const hero::SpellCard& CardOf(boot::SpellId spellId) {
    return *boot::MetaGameContext::Instance()->SpellCardService()->GetSpellCard(spellId);
}

}  // namespace

void SpellRewardItem::Initialize(const hero::SpellCard& card, int shardCount) {
    // The puzzle icon is chosen from the authored pairs to suit the spell's config.
    puzzleIcon->SetSprite(RareFramePair::Of(*card.SpellConfig, rareFramePairs).PuzzleIcon);
    spellSmallFrameView->InitializeSpellFrame(*card.SpellConfig);
    count->SetText(engine::Format(countFormat, shardCount));
}

void RewardItemForShards::Initialize(const RewardPtr& reward, bool isDoubleReward) {
    const std::optional<boot::SpellId> spell = ShardSpellOf(engine::Require(reward, "reward"));
    // A reward of another kind is rejected before either nested view has been touched.
    if (!spell) {
        common::Logger::LogError(this, engine::Format("Wrong type of reward {0} in RewardItemForShards",
                                                      common::LogSource(reward.get()).Name()));
        throw engine::ArgumentOutOfRangeError("reward");
    }
    // The doubled look reaches only the general item; the shard view gets the plain count.
    rewardItem->Initialize(reward, isDoubleReward);
    spellRewardItem->InitializeCardReward(*reward, CardOf(*spell));
}

void SpellShardOfferItem::Initialize(const casting::SpellConfig& spellConfig, int count) {
    spellRewardItem->Initialize(CardOf(spellConfig.id), count);
}

void SpellProgressItem::Initialize(const casting::SpellConfig& spellConfig) {
    // The frame is drawn by the inherited view, so only the name is added here.
    InitializeSpellFrame(spellConfig);
    cardName->SetText(spellConfig.displayName);
}

}  // namespace rewards
