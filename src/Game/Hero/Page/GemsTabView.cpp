/*
 * Lists the gems of the bag and opens the gear manager for the one that is tapped.
 */
#include "Game/Hero/Page/GemsTabView.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Hero/GearManager/GearManagerView.h"
#include "Game/Hero/GemViews/GemList.h"
#include "Game/Hero/GemViews/GemSlotData.h"
#include "Game/Hero/GemsSystem/Gem.h"
#include "Game/Hero/GemsSystem/Inventory.h"

namespace hero {

ENGINE_REGISTER(GemsTabView)

void GemsTabView::Refresh() {
    // Without the context there is no bag to read, so the list stays as it is.
    if (boot::MetaGameContext::IsExist()) {
        gemList->Refresh(GemSlotData::OfBag());
    }
}

void GemsTabView::WhenEnabled() {
    gemList->OnTap.SubscribeWhileEnabled(this, &GemsTabView::OnGemTap);
}

void GemsTabView::OnGemTap(const Gem& gem) {
    if (_isOpen) {
        // A tap counts as having seen the gem, and this call saves that by itself, so no
        // `ApplyChanges` follows.
        boot::MetaGameContext::Instance()->Inventory()->MarkAsSeen(gem.ID());
        gearManager->Open(gem);
    }
}

}  // namespace hero
