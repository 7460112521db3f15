/*
 * Works out from a stored balance whether a card's next upgrade can be paid, and draws the price
 * to match. Refresh derives the flags and the looks but leaves the button's visibility alone, so a
 * caller can refresh first and then decide by the flags whether to show it.
 */
#include "Game/Hero/SpellCards/Views/CardUpgradeButtonView.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Hero/SpellCards/SpellCard.h"
#include "Game/Hero/SpellCards/Views/CardBalance.h"

namespace hero {

ENGINE_REGISTER(CardUpgradeButtonView)

void CardUpgradeButtonView::SetBalance(int gold, int individualShards, int universalShards) {
    _goldBalance = gold;
    _individualShardsBalance = individualShards;
    _universalShardsBalance = universalShards;
}

void CardUpgradeButtonView::Refresh(int requiredShards, int requiredGold, boot::RareType rareType) {
    // Universal shards may fill the gap left by the card's own, so the sum counts; saturating
    // keeps two huge balances from overflowing.
    _isShardsEnough =
        engine::SaturatingAdd(_individualShardsBalance, _universalShardsBalance) >= requiredShards;
    _isGoldEnough = _goldBalance >= requiredGold;
    _isUpgradeAvailable = _isShardsEnough && _isGoldEnough;

    priceFiled->SetText(std::to_string(requiredGold));
    priceFiled->SetColor(_isGoldEnough ? engine::Color{1, 1, 1, 1} : redPriceColor);
    buttonImage->SetSprite(_isUpgradeAvailable ? activeButtonSprite : disabledButtonSprite);
    if (maxLevelSwitcher) {
        maxLevelSwitcher->SetFirst();
    }
    // Takes the combined flag, so missing gold alone is enough for the second state, as is a lack
    // of shards.
    common::SwitchAll(cantUpgradeSwitchers, _isUpgradeAvailable);
    // The universal price also appears when the total is too small; it then shows all the
    // universal shards there are, marked as not enough.
    if (const int universalShards = CalculateUniversalShardsToUseCount(requiredShards); universalShards > 0) {
        ShowShardsPriceView(rareType, universalShards, _isShardsEnough);
    } else {
        HideShardsPriceView();
    }
}

void CardUpgradeButtonView::SetMaxLevelState() {
    _isUpgradeAvailable = false;
    if (maxLevelSwitcher) {
        maxLevelSwitcher->SetSecond();
    }
}

void CardUpgradeButtonView::Show() {
    Owner().SetActive(true);
}

void CardUpgradeButtonView::Hide() {
    Owner().SetActive(false);
    // Show does not bring these price views back, so a Refresh has to come before the next Show.
    HideShardsPriceView();
}

void CardUpgradeButtonView::SetupPrice(const SpellCard& spellCard) {
    if (spellCard.IsMaxLevel()) {
        SetMaxLevelState();
        Hide();
        return;
    }
    const engine::Ref<casting::SpellProgression> row = spellCard.Progression();
    CardBalance::Of(*spellCard.SpellConfig).GiveTo(*this);
    Refresh(row->shardsRequired, row->goldCost, spellCard.Rarity());
    Show();
}

int CardUpgradeButtonView::CalculateUniversalShardsToUseCount(int requiredShards) const {
    // With 50 needed and 30 owned, 20 are missing: a universal balance of 12 gives 12, one of 40
    // gives 20. Enough own shards give 0, which hides the universal price.
    const int missing = requiredShards - _individualShardsBalance;
    return missing > 0 ? std::min(_universalShardsBalance, missing) : 0;
}

void CardUpgradeButtonView::ShowShardsPriceView(boot::RareType rareType, int uniShardsToSpend,
                                                bool isEnough) {
    for (const engine::Ref<UniversalShardsPriceView>& view : universalShardsPriceView) {
        view->Show(rareType, uniShardsToSpend, isEnough);
    }
}

void CardUpgradeButtonView::HideShardsPriceView() {
    for (const engine::Ref<UniversalShardsPriceView>& view : universalShardsPriceView) {
        view->Hide();
    }
}

}  // namespace hero
