/*
 * Turns a stored balance and the price of the next level into a shard bar's text, sliders and
 * upgrade mark. SetBalance changes nothing on screen; the numbers show at the next Refresh.
 */
#include "Game/Hero/SpellCards/Views/CardProgressHandler.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

namespace hero {

ENGINE_REGISTER(CardProgressHandler)

void CardProgressHandler::SetBalance(int gold, int individualShards, int universalShards) {
    _balance.GoldBalance = gold;
    _balance.IndividualShardsBalance = individualShards;
    _balance.UniversalShardsBalance = universalShards;
}

void CardProgressHandler::Refresh(int requiredShards, int requiredGold, bool isMaxLevel) {
    if (isMaxLevel) {
        // This branch returns before the requirements are stored, so GetCurrentViewBalance keeps
        // reporting the earlier ones.
        progressFiled->SetText("MAX");
        individualShardsSlider->SetValue(1);
        upgradeAvailableIcon->SetActive(false);
        return;
    }
    _balance.RequiredShards = requiredShards;
    _balance.RequiredGold = requiredGold;
    const int own = _balance.IndividualShardsBalance;
    const int total = engine::SaturatingAdd(own, _balance.UniversalShardsBalance);
    // A requirement of zero counts as a full bar and avoids a division by zero. With 30 own and 20
    // universal shards of 100, the sliders get 0.3 and 0.5.
    const auto share = [&](int shards) {
        return requiredShards > 0 ? static_cast<float>(shards) / static_cast<float>(requiredShards) : 1;
    };
    progressFiled->SetText(engine::Format("{0}/{1}", own, requiredShards));
    individualShardsSlider->SetValue(share(own));
    universalShardsSlider->SetValue(share(total));
    upgradeAvailableIcon->SetActive(_balance.GoldBalance >= requiredGold && total >= requiredShards);
}

}  // namespace hero
