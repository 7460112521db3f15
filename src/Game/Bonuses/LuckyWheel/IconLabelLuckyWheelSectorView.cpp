/*
 * Fills one wheel sector with its prize and plays the collect effect when that prize is won. The
 * concrete type of the stored processor decides both: first the amount and the icon, later the
 * particles. Initialize therefore has to run before OnCollectedAnimation.
 */
#include "Game/Bonuses/LuckyWheel/IconLabelLuckyWheelSectorView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelBonusData.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelBonusProcessors.h"
#include "Game/Quests/View/Components/CollectResourceParticles.h"
#include "Game/Rewards/Configs/RewardImagesConfig.h"
#include "Game/Rewards/Variations/RewardKinds.h"

namespace bonuses {

ENGINE_REGISTER(IconLabelLuckyWheelSectorView)

void IconLabelLuckyWheelSectorView::Initialize(const LuckyWheelBonusData& bonusData) {
    _processor = bonusData.BonusProcessor;
    if (const auto currency = _processor.As<CurrencyLuckyWheelBonusProcessor>()) {
        const rewards::CurrencyReward& reward = *currency->CurrencyReward;
        ShowPrize(reward.Count, rewardImagesConfig->GetCurrencyView(reward.CurrencyType).sprite);
    } else if (const auto heal = _processor.As<HealLuckyWheelBonusProcessor>()) {
        ShowPrize(heal->HealPoints, healIcon);
    } else if (const auto mana = _processor.As<ManaLuckyWheelBonusProcessor>()) {
        ShowPrize(mana->ManaPoints, manaIcon);
    } else {
        // A new kind of prize needs a branch here and in OnCollectedAnimation, which does not
        // throw for an unknown kind but plays the effect without a resource.
        throw engine::ArgumentOutOfRangeError("BonusProcessor");
    }
    // Sets both parents explicitly, so a sector starts uncollected whatever state its prefab was
    // saved in.
    ShowCollected(false);
}

engine::RoutineHandle IconLabelLuckyWheelSectorView::OnCollectedAnimation() {
    if (const auto currency = _processor.As<CurrencyLuckyWheelBonusProcessor>()) {
        collectResourceParticles->PlayCollectAnimation(currency->CurrencyReward, false);
    } else if (_processor.As<ManaLuckyWheelBonusProcessor>()) {
        collectResourceParticles->PlayCollectAnimation(manaMaterialForParticles, false);
    } else if (_processor.As<HealLuckyWheelBonusProcessor>()) {
        collectResourceParticles->PlayCollectAnimation(healMaterialForParticles, false);
    } else {
        collectResourceParticles->PlayWithoutResource();
    }
    // The particles are not waited for. The handle covers a fixed time, so
    // `collectAnimationDuration` has to fit the effect if the caller is not to go on too early.
    return Start(WaitForBurst());
}

void IconLabelLuckyWheelSectorView::ShowPrize(int amount, const engine::Sprite& sprite) {
    label->SetText(std::to_string(amount));
    icon->SetSprite(sprite);
}

void IconLabelLuckyWheelSectorView::ShowCollected(bool isCollected) {
    collectedViewParent->SetActive(isCollected);
    bonusViewParent->SetActive(!isCollected);
}

engine::Routine IconLabelLuckyWheelSectorView::WaitForBurst() {
    co_await engine::Seconds(collectAnimationDuration);
}

}  // namespace bonuses
