/*
 * Fills the bag's gem list for the piece on view and passes taps on to the gear manager. Each gem
 * is compared with the gems socketed in that piece, and the resulting reason decides whether its
 * cell is greyed and whether it is marked. Selection and scrolling find a cell by gem ID and do
 * nothing if the list has none.
 */
#include "Game/Hero/GearManager/GemBagView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/ScrollView.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Common/Adaptive/ScrollViewFocusFunctions.h"
#include "Game/Hero/GearManager/GearManagerView.h"
#include "Game/Hero/GearSystem/Gear.h"
#include "Game/Hero/GearSystem/PlayerGear.h"
#include "Game/Hero/GemViews/GemList.h"
#include "Game/Hero/GemViews/GemSlotView.h"
#include "Game/Hero/GemsSystem/Inventory.h"
#include "Game/Rewards/Types/SortOrders.h"

namespace hero {

ENGINE_REGISTER(GemBagView)

namespace {

// Strictly higher: a gem of the same type and equal rarity is no improvement.
bool IsImprovement(const Gem& gem, const Gem& socketed) {
    using rewards::RarityExtension;
    return Gem::IsSameTypeGem(gem.GemRow(), socketed.GemRow()) &&
           RarityExtension::GetSoringOrder(socketed.Rarity()) < RarityExtension::GetSoringOrder(gem.Rarity());
}

ShadowedGemReason GetReason(const Gem& gem, const Gear& gear) {
    using enum ShadowedGemReason;
    if (gem.ForGear() != gear.Type) {
        return OtherGear;
    }
    // An improvement is only provisional, because a later socket can still overrule it. If gems of
    // the same type with sorting orders 1 and 3 are socketed, a gem of order 2 first gets
    // LowerGemTypeInstalled, then returns BetterGemTypeAlreadyInstalled.
    ShadowedGemReason reason = NotShadowed;
    for (const Gem& socketed : gear.Gems()) {
        if (socketed.ID() == gem.ID()) {
            return SameGemIdAlreadyInstalled;
        }
        if (IsImprovement(gem, socketed)) {
            reason = LowerGemTypeInstalled;
        } else if (Gem::IsSameTypeGem(gem.GemRow(), socketed.GemRow())) {
            return BetterGemTypeAlreadyInstalled;
        }
    }
    return reason;
}

}  // namespace

void GemBagView::Refresh(const Gear& gear) {
    gemList->Refresh(GetGemSlotsData(gear));
}

void GemBagView::SetSelection(const Gem& gem, bool isSelected) {
    if (const engine::Ref<GemSlotView> cell = gemList->GetView(gem.ID())) {
        cell->SetSelectedState(isSelected);
    }
}

void GemBagView::FocusOnGem(const Gem& gem) {
    const engine::Ref<GemSlotView> cell = gemList->GetView(gem.ID());
    if (cell && Owner().IsActive()) {
        // Ends the scroll under way, so that two routines don't pull the same view to different
        // cells.
        _focusing.Stop();
        _focusing =
            Start(common::ScrollViewFocusFunctions::FocusOnItemCoroutine(scroll, cell->Rect(), FocusSpeed));
    }
}

std::vector<GemSlotData> GemBagView::GetGemSlotsData(const Gear& gear) {
    std::vector<GemSlotData> records = GemSlotData::OfBag();
    for (GemSlotData& record : records) {
        ShadowedGemReason reason{};
        record.IsShadowed = IsShadowed(record.Gem, gear, reason);
        // A gem for another piece is greyed here, yet still marked if it would beat a gem in its
        // own piece.
        record.NeedNotification = reason == ShadowedGemReason::LowerGemTypeInstalled ||
                                  (reason == ShadowedGemReason::OtherGear && HasLowerSameGemType(record.Gem));
    }
    return records;
}

// Also hands back the reason, as LowerGemTypeInstalled leaves the gem ungreyed but calls for a
// mark.
bool GemBagView::IsShadowed(const Gem& gem, const Gear& gear, ShadowedGemReason& reason) {
    reason = GetReason(gem, gear);
    return reason != ShadowedGemReason::NotShadowed && reason != ShadowedGemReason::LowerGemTypeInstalled;
}

bool GemBagView::HasLowerSameGemType(const Gem& gem) {
    const Gear* gear = boot::MetaGameContext::Instance()->PlayerGear()->TryGetGear(gem.ForGear());
    return gear && std::ranges::any_of(gear->Gems(),
                                       [&](const Gem& socketed) { return IsImprovement(gem, socketed); });
}

void GemBagView::WhenEnabled() {
    gemList->OnTap.SubscribeWhileEnabled(this, &GemBagView::OnGemTap);
}

void GemBagView::OnGemTap(const Gem& gem) {
    // Taps are ignored until EnableTaps(true), as the flag starts out false.
    if (_isTapsEnabled) {
        boot::MetaGameContext::Instance()->Inventory()->MarkAsSeen(gem.ID());
        gearManager->Select(gem);
    }
}

}  // namespace hero
