/*
 * Shows the state of each gem slot as a small icon. `GearGemsCounterView` walks its icons by index
 * and picks one of three states for each, and `GemCounterIconView` turns that state into a sprite.
 */
#include "Game/Hero/Page/GearGemsCounterView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Image.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace hero {

ENGINE_REGISTER(GemCounterIconView)
ENGINE_REGISTER(GearGemsCounterView)

void GemCounterIconView::SetActive(boot::RareType rarity) {
    const GemRarePair* found =
        engine::FindIf(gemRarePairs, [&](const GemRarePair& pair) { return pair.rareType == rarity; });
    if (!found) {
        common::Logger::LogException(
            engine::KeyNotFoundError(engine::Format("{0} not found in gemRarePairs", rarity)));
    }
    // The fallback needs at least one pair in the list.
    gemImageField->SetSprite(found ? found->sprite : engine::First(gemRarePairs).sprite);
}

void GemCounterIconView::SetInActive() {
    gemImageField->SetSprite(inactiveState);
}

void GemCounterIconView::SetLockedState() {
    gemImageField->SetSprite(lockedState);
}

void GearGemsCounterView::Setup(const std::vector<Gem>& gems, int unlockedSlotCount) {
    for (int i = 0; i < engine::Count(gemsCounterIconViews); ++i) {
        GemCounterIconView& icon = *gemsCounterIconViews[i];
        // The lock is tested first, so a gem at a locked index is not shown. With 4 icons, 2
        // unlocked slots and 1 gem the row reads gem, free, locked, locked. Gems beyond the last
        // icon are left out.
        if (i >= unlockedSlotCount) {
            icon.SetLockedState();
        } else if (i < engine::Count(gems)) {
            icon.SetActive(gems[i].Rarity());
        } else {
            icon.SetInActive();
        }
    }
}

}  // namespace hero
