/*
 * Switches scene objects by rarity in two ways, both of which hide every listed object before
 * showing one. `ObjectRareSwitcher` is driven by the loop in its base template, while
 * `RareObjectSwitcher` does its own lookup and throws when that finds nothing.
 */
#include "Game/Rewards/Widgets/RareSwitchers.h"

#include "Engine/Assets/Register.h"

namespace rewards {

ENGINE_REGISTER(AbstractRareSwitcher, &AbstractRareSwitcher::SetCommon, &AbstractRareSwitcher::SetRare,
                &AbstractRareSwitcher::SetEpic)
ENGINE_REGISTER(ColorRareSwitcher)
ENGINE_REGISTER(ImageRareSwitcher)
ENGINE_REGISTER(TextRareSwitcher)
ENGINE_REGISTER(ObjectRareSwitcher)
ENGINE_REGISTER(RareObjectSwitcher, &RareObjectSwitcher::HideAll)

void ObjectRareSwitcher::SetStateAction(const StatePair& selected) {
    // This runs once for each matching pair, so with two pairs of one rarity the last one stays
    // visible.
    for (const StatePair& pair : pairs) {
        pair.Object->SetActive(false);
    }
    selected.Object->SetActive(true);
}

void RareObjectSwitcher::WhenCreated() {
    if (hideAllOnAwake) {
        HideAll();
    }
}

void RareObjectSwitcher::Switch(boot::RareType rarity) {
    // Hiding comes before the lookup, so a rarity without an object leaves nothing shown when this
    // throws.
    HideAll();
    const auto* found =
        engine::FindIf(rareObjectPairs, [&](const RareObjectPair& pair) { return pair.RareType == rarity; });
    if (!found) {
        throw engine::InvalidOperationError("No object for the rarity " + engine::EnumName(rarity));
    }
    found->RareObject->SetActive(true);
}

void RareObjectSwitcher::HideAll() {
    for (const RareObjectPair& pair : rareObjectPairs) {
        pair.RareObject->SetActive(false);
    }
}

}  // namespace rewards
