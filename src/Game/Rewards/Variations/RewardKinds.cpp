/*
 * Gives the simple kinds of reward their saved records and their pictures. Serialize copies into a
 * record the fields that identify the reward, while the sprite methods look a picture up by the
 * same fields in the image config or the spell collection. The record and the pictures are
 * independent of each other, so a missing picture does not affect saving.
 */
#include "Game/Rewards/Variations/RewardKinds.h"

#include "Game/Boot/GameData/Records/RewardsData.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Rewards/Configs/RewardImagesConfig.h"

namespace rewards {

using casting::SpellCollectionConfig;
using engine::Sprite;

namespace {

// Serves the view lists whose entries have a sprite member. A type without an entry gives an empty
// sprite, so the callers need no check of their own.
template <class View, class Type>
Sprite SpriteOf(const std::vector<View>& views, Type type) {
    const View* view = FindView(views, type);
    return view ? view->sprite : Sprite();
}

// Shard rewards for a card show the card itself, so their picture comes from the spell's config
// and not from the reward images.
Sprite CardSpriteOf(const SpellCollectionConfig& spells, boot::SpellId spellId) {
    const engine::Ref<casting::SpellConfig> spell = spells.GetSpell(spellId);
    return spell ? spell->cardSprite : Sprite();
}

}  // namespace

std::unique_ptr<boot::IRewardData> CurrencyReward::Serialize() const {
    return std::make_unique<boot::CurrencyRewardData>(CurrencyType, Count);
}

Sprite CurrencyReward::GetRewardSprite(const RewardImagesConfig& images, const SpellCollectionConfig&) const {
    return SpriteOf(images.currencyViews, CurrencyType);
}

// Goes through the config's getter and not through SpriteOf, because it needs another field of the
// view. Reward::GetRewardMaterialForParticles calls it inside a guard.
Sprite CurrencyReward::ParticleSprite(const RewardImagesConfig& images) const {
    return images.GetCurrencyView(CurrencyType).materialForParticles;
}

// The record takes the spell alone; Count is not passed on.
std::unique_ptr<boot::IRewardData> ScrollReward::Serialize() const {
    return std::make_unique<boot::ScrollRewardData>(SpellId);
}

// One picture serves all scrolls, whichever spell they teach.
Sprite ScrollReward::GetRewardSprite(const RewardImagesConfig& images, const SpellCollectionConfig&) const {
    return images.scrollView;
}

std::unique_ptr<boot::IRewardData> IndividualShardReward::Serialize() const {
    return std::make_unique<boot::IndividualShardRewardData>(SpellId, Count);
}

Sprite IndividualShardReward::GetRewardSprite(const RewardImagesConfig&,
                                              const SpellCollectionConfig& spells) const {
    return CardSpriteOf(spells, SpellId);
}

// The particles are the same for all cards, although the main picture depends on the spell.
Sprite IndividualShardReward::ParticleSprite(const RewardImagesConfig& images) const {
    return images.materialForParticlesIndiShard;
}

// The record takes the spell as well as the rarity, so the card already chosen is saved with the
// reward.
std::unique_ptr<boot::IRewardData> RandomIndividualShardReward::Serialize() const {
    return std::make_unique<boot::RandomIndividualShardRewardData>(RareType, Count, SpellId);
}

// The picture follows the chosen spell; the rarity plays no part in it.
Sprite RandomIndividualShardReward::GetRewardSprite(const RewardImagesConfig&,
                                                    const SpellCollectionConfig& spells) const {
    return CardSpriteOf(spells, SpellId);
}

std::unique_ptr<boot::IRewardData> UniversalShardsReward::Serialize() const {
    return std::make_unique<boot::UniversalShardRewardData>(RareType, Count);
}

// Universal shards belong to no card, so the rarity selects the picture here and in the particles
// below.
Sprite UniversalShardsReward::GetRewardSprite(const RewardImagesConfig& images,
                                              const SpellCollectionConfig&) const {
    return SpriteOf(images.shardViews, RareType);
}

Sprite UniversalShardsReward::ParticleSprite(const RewardImagesConfig& images) const {
    return images.GetShardView(RareType).materialForParticles;
}

// The type must be saved with the count, since one class serves several kinds of progress.
std::unique_ptr<boot::IRewardData> ProgressReward::Serialize() const {
    return std::make_unique<boot::ProgressRewardData>(ProgressType, Count);
}

Sprite ProgressReward::GetRewardSprite(const RewardImagesConfig& images, const SpellCollectionConfig&) const {
    return SpriteOf(images.progressView, ProgressType);
}

Sprite ProgressReward::ParticleSprite(const RewardImagesConfig& images) const {
    return images.GetProgressView(ProgressType).materialForParticles;
}

// Only the row's id is saved, not the row, so reading the record back takes a lookup by that id.
std::unique_ptr<boot::IRewardData> GemReward::Serialize() const {
    return std::make_unique<boot::GemRewardData>(GemRow.id, Count);
}

// Nothing is thrown, so a caller gets an empty sprite and a warning in the log on each call. Code
// that shows gems has to take their picture from elsewhere.
Sprite GemReward::GetRewardSprite(const RewardImagesConfig&, const SpellCollectionConfig&) const {
    common::Logger::LogWarning(this, "GemReward has no sprite");
    return {};
}

std::unique_ptr<boot::IRewardData> BlueprintReward::Serialize() const {
    return std::make_unique<boot::BlueprintRewardData>(GearType, GearKitType, Count);
}

// Piece and kit together select the picture, and the same pair identifies the blueprint in its
// record.
Sprite BlueprintReward::GetRewardSprite(const RewardImagesConfig& images,
                                        const SpellCollectionConfig&) const {
    return images.GetBluePrintSprite(GearType, GearKitType);
}

std::unique_ptr<boot::IRewardData> SkipitsReward::Serialize() const {
    return std::make_unique<boot::SkipitsRewardData>(Count);
}

Sprite SkipitsReward::GetRewardSprite(const RewardImagesConfig& images, const SpellCollectionConfig&) const {
    return images.skipitsView.sprite;
}

// Covers the two kinds that are tied to one card. Universal shards have a rarity but no spell, so
// they give no value, as do rewards that are not shards.
std::optional<boot::SpellId> ShardSpellOf(const Reward& reward) {
    if (const auto* shards = reward.As<IndividualShardReward>()) {
        return shards->SpellId;
    }
    if (const auto* shards = reward.As<RandomIndividualShardReward>()) {
        return shards->SpellId;
    }
    return std::nullopt;
}

}  // namespace rewards
