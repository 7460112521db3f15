#pragma once

#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Rewards/Items/RewardItem.h"

namespace hero {
class RewardCardView;
class ScrollRewardView;
class SpellCardService;
}  // namespace hero

namespace rewards {

class AbstractRareSwitcher;
class RewardsDisplayConfig;

/// One reward out of a chest, shown large: a card with its new shards, a new spell, or an icon with a title.
/// `SetUp` holds its animations at their start; the reveal plays them.
class SoloRewardCardView final : public engine::Component {
public:
    /// The reward must have been granted already: the shards count up to the present balance.
    void SetUp(const RewardPtr& reward, engine::Ref<hero::SpellCardService> cardService);
    void HideAll();

    /// The reveal calls these two.
    void AnimateAdditionalShards();
    void ShowBGEffects();

private:
    void WhenCreated() override;
    void ShowCardShardReward(const Reward& reward, boot::SpellId spellId);
    void ShowDefaultReward(const RewardPtr& reward);
    void ShowLabels(const std::string& title, const std::string& description, int count);
    void SetLabelsActive(bool active);

    std::string countFormat = "x{0}";
    engine::Ref<RewardsDisplayConfig> rewardsDisplayConfig;
    std::vector<engine::Ref<ui::Animation>> labelsAnimators;
    engine::Ref<ReactorAnimatorsPlay> reactorAnimatorsPlay;
    engine::Ref<ui::Text> titleTextField;
    engine::Ref<ui::Text> cardTypeDescriptionField;
    engine::Ref<AbstractRareSwitcher> cardTypeColorSwitcher;
    engine::Ref<hero::RewardCardView> cardViewBase;
    engine::Ref<ui::Text> cardsCountText;
    engine::Ref<RewardItem> defaultRewardItem;  // its authored icon stands for a gear gem
    engine::Ref<engine::SceneObject> scrollRewardView;
    engine::Ref<hero::ScrollRewardView> scrollCardView;
    engine::Ref<hero::SpellCardService> _cardService;

    ENGINE_FIELDS(SoloRewardCardView, countFormat, rewardsDisplayConfig, labelsAnimators,
                  reactorAnimatorsPlay, titleTextField, cardTypeDescriptionField, cardTypeColorSwitcher,
                  cardViewBase, cardsCountText, defaultRewardItem, scrollRewardView, scrollCardView)
};

}  // namespace rewards
