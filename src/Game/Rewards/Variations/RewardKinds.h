// The kinds of reward, but for the chest.
#pragma once

#include <optional>

#include "Game/Hero/GemsSystem/GemRow.h"
#include "Game/Rewards/Variations/Reward.h"

namespace rewards {

/// Gold or gems.
class CurrencyReward final : public Reward {
public:
    CurrencyReward(boot::CurrencyType currencyType, int count) : Reward(count), CurrencyType(currencyType) {}

    std::unique_ptr<boot::IRewardData> Serialize() const override;
    engine::Sprite GetRewardSprite(const RewardImagesConfig&,
                                   const casting::SpellCollectionConfig&) const override;

    const boot::CurrencyType CurrencyType;

private:
    engine::Sprite ParticleSprite(const RewardImagesConfig& images) const override;
};

/// Unlocks a spell card.
class ScrollReward final : public Reward {
public:
    explicit ScrollReward(boot::SpellId spellId) : Reward(1), SpellId(spellId) {}

    std::unique_ptr<boot::IRewardData> Serialize() const override;
    engine::Sprite GetRewardSprite(const RewardImagesConfig&,
                                   const casting::SpellCollectionConfig&) const override;

    const boot::SpellId SpellId;
};

/// Shards of one spell card.
class IndividualShardReward final : public Reward {
public:
    IndividualShardReward(boot::SpellId spellId, int count) : Reward(count), SpellId(spellId) {}

    std::unique_ptr<boot::IRewardData> Serialize() const override;
    engine::Sprite GetRewardSprite(const RewardImagesConfig&,
                                   const casting::SpellCollectionConfig&) const override;

    const boot::SpellId SpellId;

private:
    engine::Sprite ParticleSprite(const RewardImagesConfig& images) const override;
};

/// Shards of a card of some rarity, which is chosen when their chest is shown.
class RandomIndividualShardReward final : public Reward {
public:
    RandomIndividualShardReward(boot::RareType rareType, int count, boot::SpellId spellId)
        : Reward(count), RareType(rareType), SpellId(spellId) {}

    void SetSpell(boot::SpellId spellId) { SpellId = spellId; }
    std::unique_ptr<boot::IRewardData> Serialize() const override;
    engine::Sprite GetRewardSprite(const RewardImagesConfig&,
                                   const casting::SpellCollectionConfig&) const override;

    const boot::RareType RareType;
    boot::SpellId SpellId;  // `Undefined` until one is chosen
};

/// Shards that serve any card of their rarity.
class UniversalShardsReward final : public Reward {
public:
    UniversalShardsReward(int count, boot::RareType rareType) : Reward(count), RareType(rareType) {}

    std::unique_ptr<boot::IRewardData> Serialize() const override;
    engine::Sprite GetRewardSprite(const RewardImagesConfig&,
                                   const casting::SpellCollectionConfig&) const override;

    const boot::RareType RareType;

private:
    engine::Sprite ParticleSprite(const RewardImagesConfig& images) const override;
};

/// Experience, or rating.
class ProgressReward final : public Reward {
public:
    ProgressReward(boot::ProgressType progressType, int count) : Reward(count), ProgressType(progressType) {}

    std::unique_ptr<boot::IRewardData> Serialize() const override;
    engine::Sprite GetRewardSprite(const RewardImagesConfig&,
                                   const casting::SpellCollectionConfig&) const override;

    const boot::ProgressType ProgressType;

private:
    engine::Sprite ParticleSprite(const RewardImagesConfig& images) const override;
};

/// Copies of one gear gem. It has no sprite: a gem view draws it.
class GemReward final : public Reward {
public:
    GemReward(hero::GemRow gemRow, int count) : Reward(count), GemRow(std::move(gemRow)) {}

    std::unique_ptr<boot::IRewardData> Serialize() const override;
    engine::Sprite GetRewardSprite(const RewardImagesConfig&,
                                   const casting::SpellCollectionConfig&) const override;

    const hero::GemRow GemRow;
};

/// Blueprints of one gear piece.
class BlueprintReward final : public Reward {
public:
    BlueprintReward(boot::GearType gearType, boot::GearKitType gearKitType, int count)
        : Reward(count), GearType(gearType), GearKitType(gearKitType) {}

    std::unique_ptr<boot::IRewardData> Serialize() const override;
    engine::Sprite GetRewardSprite(const RewardImagesConfig&,
                                   const casting::SpellCollectionConfig&) const override;

    const boot::GearType GearType;
    const boot::GearKitType GearKitType;
};

/// Tickets that stand in for a rewarded advertisement.
class SkipitsReward final : public Reward {
public:
    explicit SkipitsReward(int count) : Reward(count) {}

    std::unique_ptr<boot::IRewardData> Serialize() const override;
    engine::Sprite GetRewardSprite(const RewardImagesConfig&,
                                   const casting::SpellCollectionConfig&) const override;
};

/// The spell of either kind of individual shards; none for any other reward.
std::optional<boot::SpellId> ShardSpellOf(const Reward& reward);

}  // namespace rewards
