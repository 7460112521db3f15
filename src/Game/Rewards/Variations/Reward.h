#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Render/Sprite.h"

namespace boot {
struct IRewardData;
}

namespace casting {
class SpellCollectionConfig;
}

namespace rewards {

class Reward;
class RewardImagesConfig;

using RewardPtr = std::shared_ptr<Reward>;
/// A copy of a list shares its rewards, so every holder sees a change to one of them.
using RewardList = std::vector<RewardPtr>;

/// Something that the player can be given. The kinds are in "RewardKinds.h" and "ChestReward.h"; only
/// `RewardProcessor` grants them.
class Reward : public engine::Object {
public:
    explicit Reward(int count) : Count(count) {}

    /// The record in which the reward is saved.
    virtual std::unique_ptr<boot::IRewardData> Serialize() const = 0;
    /// Rounds to the nearest whole count, halves to the even one.
    virtual void MultiplyCount(float multiplier);
    void AddCount(int count);
    void SetAvailableToCollect(bool available) { IsAvailableToCollect = available; }

    /// This reward as that kind, or null.
    template <class Kind>
    Kind* As() {
        return dynamic_cast<Kind*>(this);
    }
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

    /// Whether this is a scroll chest that begins with a scroll.
    bool IsChestScroll() const;

    /// An empty sprite when the configs hold none for it.
    virtual engine::Sprite GetRewardSprite(const RewardImagesConfig& images,
                                           const casting::SpellCollectionConfig& spells) const = 0;
    /// These two log a failure and give an empty sprite.
    static engine::Sprite TryGetRewardSprite(const RewardPtr& reward, const RewardImagesConfig& images,
                                             const casting::SpellCollectionConfig& spells);
    /// What the particles of its collect burst show; empty for the kinds that have none.
    static engine::Sprite GetRewardMaterialForParticles(const RewardPtr& reward,
                                                        const RewardImagesConfig& images);

    int Count;
    bool IsAvailableToCollect = true;  // otherwise a grant skips it

protected:
    virtual engine::Sprite ParticleSprite(const RewardImagesConfig& /*images*/) const { return {}; }
};

}  // namespace rewards
