/*
 * Shows one piece of gear with its art, level, gems and upgrade mark, and opens the gear manager
 * on a tap. `Refresh` has to run first: until then the slot ignores taps. It is also to be called
 * again after each change to the piece, since the slot keeps no link to it.
 */
#include "Game/Hero/Page/GearSlotView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Hero/GearManager/GearManagerView.h"
#include "Game/Hero/GearSystem/Gear.h"
#include "Game/Hero/GearSystem/GearUIInfo.h"
#include "Game/Hero/GearSystem/GearUpgradeService.h"
#include "Game/Hero/Page/GearGemsCounterView.h"
#include "Game/Rewards/Types/SortOrders.h"
#include "Game/Rewards/Widgets/RareSwitchers.h"

namespace hero {

ENGINE_REGISTER(GearSlotView, &GearSlotView::Tap)

void GearSlotView::Refresh(const Gear& gear) {
    _hasGear = true;
    gearArtField->SetSprite(gear.GearUIInfo.art);
    levelTextField->SetText(engine::Format("Lvl {0}", gear.Level));

    const std::vector<Gem> gems = gear.Gems();
    // The starting value is also the result for a piece without gems.
    boot::RareType rarest = boot::RareType::Common;
    for (const Gem& gem : gems) {
        // Compares by the sorting order of the rarities, not by their enum values. On a tie the
        // rarity found first stays.
        rarest = std::ranges::max(rarest, gem.Rarity(), {}, &rewards::RarityExtension::GetSoringOrder);
    }
    for (const auto& switcher : rareSwitchers) {
        switcher->SetState(rarest);
    }
    gemsCounterView->Setup(gems, gear.UnlockedGemSlots);
    notificationIcon->Switch(GearUpgradeService::CanUpgrade(gear));
}

void GearSlotView::Tap() {
    if (_hasGear) {
        boot::MetaGameContext::Instance()->GearManagerView()->Open(gearType);
    }
}

}  // namespace hero
