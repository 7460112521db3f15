/*
 * Fills the gear half of the hero page from the player's gear and turns a tap on a preset button
 * into a preset switch. Refresh reads everything anew, so an upgrade and the page can both call it
 * at any time. A switch runs as a coroutine that waits for the gear to change and then refreshes
 * the whole page, which leads back to Refresh here.
 */
#include "Game/Hero/Page/HeroGearView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Hero/Attack/AtkCalculator.h"
#include "Game/Hero/GearSystem/PlayerGear.h"
#include "Game/Hero/Page/GearSlotView.h"
#include "Game/Hero/Page/HeroPage.h"

namespace hero {

ENGINE_REGISTER(HeroGearView)

void HeroGearView::Refresh() {
    if (!boot::MetaGameContext::IsExist()) {
        return;
    }
    const engine::Ref<PlayerGear> playerGear = boot::MetaGameContext::Instance()->PlayerGear();
    presetsButtons->SetSelected(playerGear->CurrentPresetIndex());
    atkField->SetText(std::to_string(AtkCalculator::CalculateTotalAtkPercents()));
    for (const engine::Ref<GearSlotView>& slot : gearSlots) {
        // Each slot names its own gear type, so the order of gearSlots does not matter.
        slot->Refresh(engine::Require(playerGear->TryGetGear(slot->GearType()), "GearType"));
    }
}

void HeroGearView::GearPresetTap(PresetClickedEventArgs args) {
    if (args.PresetIndex != boot::MetaGameContext::Instance()->PlayerGear()->CurrentPresetIndex()) {
        // Hosted by the page, since opening the gear manager switches this view off.
        _presetSwitch.StartCoroutine(*heroPage, ApplyPreset(args.PresetIndex));
    }
}

void HeroGearView::WhenEnabled() {
    // An upgrade may end after the gear manager has closed.
    boot::MetaGameContext::Instance()->PlayerGear()->Upgraded.SubscribeWhileEnabled(this,
                                                                                    &HeroGearView::Refresh);
    presetsButtons->presetClicked.SubscribeWhileEnabled(this, &HeroGearView::GearPresetTap);
}

engine::Routine HeroGearView::ApplyPreset(int presetIndex) {
    co_await boot::MetaGameContext::Instance()->PlayerGear()->SetGearPreset(presetIndex);
    // Must come after the wait, since until then the gear may still report the old preset.
    heroPage->Refresh();
}

}  // namespace hero
