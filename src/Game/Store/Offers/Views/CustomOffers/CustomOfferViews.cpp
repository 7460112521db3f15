/*
 * Draws three kinds of shop view for `CustomOfferView::Initialize`, which calls `ShowOffer` and
 * then adds the title and prices. The spell pack and the gem view throw for an offer that they
 * cannot show, which stops that call before the offer is stored. The speed view accepts any offer,
 * since it reads just the config.
 */
#include "Game/Store/Offers/Views/CustomOffers/CustomOfferViews.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/GameAccelerator/TimeScaleButtonsConfig.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Rewards/Items/SpellRewardItem.h"
#include "Game/Store/Catalog/ProductData.h"
#include "Game/Store/Catalog/ProductItems.h"
#include "Game/Store/Offers/OfferPopup.h"
#include "Game/Store/Offers/Views/LegendaryRuneOfferView.h"
#include "Game/Store/Offers/Views/SalePrices.h"
#include "Game/Store/Offers/Views/TimerView.h"

namespace store {

ENGINE_REGISTER(FrostyBoostOfferView)
ENGINE_REGISTER(CustomLegendaryRuneOfferView)
ENGINE_REGISTER(TimeScaleOfferView)

void FrostyBoostOfferView::ShowOffer(const Offer& offer) {
    const auto* pack = dynamic_cast<const ProductPackOffer*>(&offer);
    if (!pack) {
        throw engine::InvalidCastError("Offer is not a ProductPackOffer");
    }
    shardsCountField->SetText(engine::Format("x{0}", GetShardsCount(*pack->ProductData)));
    spellProgressItem->Initialize(*GetSpell(*pack->ProductData));
    // Reads the pack's period without beginning one, unlike `OfferView::ShowPeriod`.
    timerView->Initialize(pack->PeriodStart(), pack->Period());
}

engine::Ref<casting::SpellConfig> FrostyBoostOfferView::GetSpell(const SingleProductData& productData) {
    const auto spells = productData.ItemsOf<SpellProductItem>();
    if (spells.empty()) {
        return nullptr;
    }
    return boot::MetaGameContext::Instance()->SpellCollectionConfig()->GetSpell(spells.front()->SpellId);
}

// Sums the counts of both shard kinds and ignores other items: 20 of one kind and 5 of the other
// give 25, shown as "x25". A pack without shards gives 0.
int FrostyBoostOfferView::GetShardsCount(const SingleProductData& productData) {
    int count = 0;
    for (const auto& item : productData.Items) {
        if (item->As<IndividualShardProductItem>() || item->As<ShardProductItem>()) {
            count += item->Count;
        }
    }
    return count;
}

void FrostyBoostOfferView::Refresh() {
    timerView->SetTimer();
}

// Replaces the base's direct purchase. The offer is null until `Initialize` succeeds, so an
// earlier tap does nothing.
void FrostyBoostOfferView::FireTap() {
    if (_offer) {
        boot::MetaGameContext::Instance()->OfferPopup()->InitializeAndShow(_offer, "store");
    }
}

// Shares its text and its checks with the full screen, so a pack without a known gem throws here
// too.
void CustomLegendaryRuneOfferView::ShowOffer(const Offer& offer) {
    descriptionField->SetText(LegendaryRuneOfferView::Describe(offer));
}

void TimeScaleOfferView::ShowOffer(const Offer& offer) {
    const float salePercents = offer.GetConfig().salePercents;
    // A sale of 0 hides the whole container, so the text set below is not seen then.
    saleContainer->SetActive(salePercents > 0);
    saleField->SetText(engine::Format(saleFormat, salePercents));
    // The speed comes from the button config, not from the offer. With the default format, a time
    // scale of 2 reads "x 2.0".
    speedField->SetText(engine::Format(
        textFormat, engine::ToText(timeScaleButtonsConfig->adTimeScaleButtons.timeScale, "0.0")));
}

}  // namespace store
