/*
 * Opens an offer's popup by id, and plays out a lost match for the support chest. Both work on
 * shared game services, so those must be up before a button is pressed.
 */
#include "Game/DevelopmentTools/Scenes/OfferGallery.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Store/Offers/OfferPopup.h"
#include "Game/Store/Offers/OfferProvider.h"
#include "Game/Store/SupportChest/SupportChestController.h"

namespace devtools {

ENGINE_REGISTER(OfferGallery, &OfferGallery::ShowOffer, &OfferGallery::LoseMatch)

void OfferGallery::ShowOffer(std::string offerId) {
    const auto context = boot::MetaGameContext::Instance();
    for (const store::OfferPtr& offer : context->OfferProvider()->GetOffers()) {
        // An id that no offer has matches nothing, and no popup opens.
        if (offer->Id() == offerId) {
            context->OfferPopup()->InitializeAndShow(offer, "gallery");
        }
    }
}

void OfferGallery::LoseMatch() {
    using boot::MatchResult, boot::MatchType;
    const boot::GameDataService& data = boot::GameDataService::Instance();
    // The loss goes into statistics and progress before the chest is tried, so that the controller
    // can already find it there.
    data.PlayerStatistics().AddMatchStatistics(MatchType::Pvp, {.Result = MatchResult::Lose});
    data.PlayerProgress().SetMatchResult(
        battlefield::MatchProgressResultData{.MatchType = MatchType::Pvp, .MatchResult = MatchResult::Lose});
    supportChest->TryShowSupportChestButton();
}

}  // namespace devtools
