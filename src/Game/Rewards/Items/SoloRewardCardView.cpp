/*
 * Presents a single reward in one of three forms: a spell card with its shards, a scroll, or a
 * plain icon. Each setup first hides every part and rewinds the animations, then activates only
 * what the reward's kind needs. The card service passed in is kept, both for looking up cards and
 * as the sign that the view has been set up. The later reveal calls check which parts are active
 * to decide what to animate.
 */
#include "Game/Rewards/Items/SoloRewardCardView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Animation.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Hero/SpellCards/Views/RewardCardView.h"
#include "Game/Hero/SpellCards/Views/ScrollRewardView.h"
#include "Game/Rewards/Configs/RewardsDisplayConfig.h"
#include "Game/Rewards/Variations/RewardKinds.h"
#include "Game/Rewards/Widgets/RareSwitchers.h"

namespace rewards {

ENGINE_REGISTER(SoloRewardCardView, &SoloRewardCardView::HideAll,
                &SoloRewardCardView::AnimateAdditionalShards, &SoloRewardCardView::ShowBGEffects)

void SoloRewardCardView::WhenCreated() {
    // A view that was inactive until its first reveal is already set up by now.
    if (!_cardService) {
        HideAll();
    }
}

void SoloRewardCardView::HideAll() {
    cardViewBase->Owner().SetActive(false);
    defaultRewardItem->Owner().SetActive(false);
    scrollRewardView->SetActive(false);
    SetLabelsActive(false);
    // Hiding also rewinds, so the next reveal starts from the first frame even if the view has
    // already played.
    reactorAnimatorsPlay->ForceProgressZero();
    for (const engine::Ref<ui::Animation>& animator : labelsAnimators) {
        animator->SetProgress(0);
    }
}

void SoloRewardCardView::SetUp(const RewardPtr& reward, engine::Ref<hero::SpellCardService> cardService) {
    _cardService = std::move(cardService);
    // The view is reused, so whatever the previous reward had activated must go before one branch
    // below turns on its own parts.
    HideAll();
    // A reward without a sprite leaves the icon alone, and would otherwise show the sprite of the
    // reward before it.
    defaultRewardItem->RestoreIcon();

    if (const std::optional<boot::SpellId> spell = ShardSpellOf(engine::Require(reward, "reward"))) {
        // Shards with an undefined spell have no card to look up, so the view stays hidden.
        if (*spell != boot::SpellId::Undefined) {
            ShowCardShardReward(*reward, *spell);
        }
    } else if (const auto* scroll = reward->As<ScrollReward>()) {
        // A scroll shows no labels: they stay off from `HideAll`.
        scrollRewardView->SetActive(true);
        scrollCardView->SetUp(_cardService->GetSpellCard(scroll->SpellId));
    } else {
        ShowDefaultReward(reward);
    }
}

void SoloRewardCardView::ShowCardShardReward(const Reward& reward, boot::SpellId spellId) {
    const engine::Ref<hero::SpellCard> card = _cardService->GetSpellCard(spellId);
    const boot::PlayerResourcesModel& resources = boot::GameDataService::Instance().PlayerResources();
    // The balance already contains the reward, so the old value is found by subtraction: a balance
    // of 30 after a reward of 12 counts from 18 to 30.
    const int after = resources.GetIndividualShardBalance(spellId);
    cardViewBase->Owner().SetActive(true);
    cardViewBase->SetUp(card, resources.GetCurrencyBalance(boot::CurrencyType::Soft), after - reward.Count,
                        after, resources.GetUniversalShardBalance(card->Rarity()));

    const RewardDisplayText& text =
        rewardsDisplayConfig->GetRewardDisplayText(reward, *_cardService->SpellCollectionConfig());
    // The title comes from the spell itself; the display config supplies only the description of
    // the type.
    ShowLabels(card->SpellConfig->displayName, text.typeDescription, reward.Count);
    cardTypeColorSwitcher->SetState(card->Rarity());
}

void SoloRewardCardView::ShowDefaultReward(const RewardPtr& reward) {
    defaultRewardItem->Owner().SetActive(true);
    defaultRewardItem->Initialize(reward, false);

    const RewardDisplayText& text =
        rewardsDisplayConfig->GetRewardDisplayText(*reward, *_cardService->SpellCollectionConfig());
    ShowLabels(text.title, text.typeDescription, reward->Count);
    // Drops a colour left by an earlier reward. It comes before the switcher below, so that a
    // rarity look set there is not overwritten.
    cardTypeDescriptionField->SetColor(engine::Color());
    // Universal shards belong to a rarity rather than to a spell, so they take their rarity from
    // the reward, not from a card.
    if (const auto* shards = reward->As<UniversalShardsReward>()) {
        cardTypeColorSwitcher->SetState(shards->RareType);
    }
}

void SoloRewardCardView::ShowLabels(const std::string& title, const std::string& description, int count) {
    titleTextField->SetText(title);
    cardTypeDescriptionField->SetText(description);
    cardsCountText->SetText(engine::Format(countFormat, count));
    SetLabelsActive(true);
}

void SoloRewardCardView::SetLabelsActive(bool active) {
    for (const engine::Ref<ui::Text>& label : {titleTextField, cardTypeDescriptionField, cardsCountText}) {
        label->Owner().SetActive(active);
    }
}

void SoloRewardCardView::AnimateAdditionalShards() {
    // `SetUp` activates the card for individual shards only, so for other rewards this call does
    // nothing.
    if (cardViewBase->Owner().IsActive()) {
        cardViewBase->AnimateAdditionalShards();
    }
}

void SoloRewardCardView::ShowBGEffects() {
    if (cardViewBase->Owner().IsActive()) {
        cardViewBase->ToggleEffects();
    }
    if (scrollCardView->Owner().IsActive()) {
        scrollCardView->ToggleEffects();
    }
}

}  // namespace rewards
