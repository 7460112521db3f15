#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Rewards/RewardFactory.h"

namespace rewards {
class ChestImageToggle;
class LadderRewardsParticles;
class ProgressChestRewardItem;
class ReactorAnimatorsPlay;
class RewardItemBase;
class RewardItemForQuestStepper;
class SoloRewardCardView;
class SpellProgressItem;
class SpellShardOfferItem;
}  // namespace rewards

namespace devtools {

/// Runs the developer scene that shows a reward of every kind in the shared reward views.
class RewardGallery final : public engine::Component {
public:
    /// Grants the next sample and reveals it large.
    void RevealNext();
    /// Plays the collect bursts, and then the counting item.
    void Burst();

private:
    void FirstUpdate() override;
    void MakeSamples();
    void AddItem(const rewards::RewardPtr& reward, bool isDoubled);
    engine::Routine Reveal(rewards::RewardPtr reward);

    engine::Ref<engine::SceneObject> items;
    engine::Template<rewards::RewardItemBase> plainItem;
    engine::Template<rewards::RewardItemBase> gemItem;
    engine::Template<rewards::RewardItemBase> shardItem;
    engine::Ref<rewards::SpellProgressItem> newSpell;
    engine::Ref<rewards::SpellShardOfferItem> offer;
    engine::Ref<rewards::ProgressChestRewardItem> ladderChest;
    engine::Ref<rewards::RewardItemForQuestStepper> stepper;
    engine::Ref<rewards::ChestImageToggle> chest;
    engine::Ref<rewards::SoloRewardCardView> solo;
    engine::Ref<rewards::ReactorAnimatorsPlay> soloEntrance;
    engine::Ref<rewards::LadderRewardsParticles> bursts;
    rewards::RewardList _samples;
    size_t _revealed = 0;

    ENGINE_FIELDS(RewardGallery, items, plainItem, gemItem, shardItem, newSpell, offer, ladderChest, stepper,
                  chest, solo, soloEntrance, bursts)
};

}  // namespace devtools
