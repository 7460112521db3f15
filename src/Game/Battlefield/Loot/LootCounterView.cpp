/*
 * Writes the totals and plays the pickup animation, with IsGold routing each currency to the gold
 * or the gem widgets.
 */
#include "Game/Battlefield/Loot/LootCounterView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Animation.h"
#include "Engine/Ui/Text.h"

namespace battlefield {

ENGINE_REGISTER(LootCounterView)

void LootCounterView::Setup(const LootTotals& loot) {
    // Only the currencies present in the map are written; the text of a missing one stays as it
    // was.
    for (const auto& [currencyType, amount] : loot) {
        (IsGold(currencyType) ? goldCounter : gemsCounter)->SetText(std::to_string(amount));
    }
}

void LootCounterView::Animate(boot::CurrencyType currencyType) {
    (IsGold(currencyType) ? goldCollectionAnimation : gemsCollectionAnimation)->Play();
}

bool LootCounterView::IsGold(boot::CurrencyType currencyType) {
    // Without this check the callers' two-way choice would show an unknown currency as gems.
    if (currencyType != boot::CurrencyType::Soft && currencyType != boot::CurrencyType::Hard) {
        throw engine::ArgumentOutOfRangeError("currencyType", "Unknown currency type");
    }
    return currencyType == boot::CurrencyType::Soft;
}

}  // namespace battlefield
