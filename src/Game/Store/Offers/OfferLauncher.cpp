/*
 * Listens for page openings and, once the player's level reaches the configured minimum, asks
 * MainScreenOffer for a popup at regular counts of main page openings.
 */
#include "Game/Store/Offers/OfferLauncher.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Pages/PageEventHandler.h"
#include "Game/Store/Offers/MainScreenOffer.h"
#include "Game/Store/Offers/OfferConfig.h"

namespace store {

ENGINE_REGISTER(OfferLauncher)

void OfferLauncher::WhenCreated() {
    pageEventHandler->AddPageListener(this);
}

void OfferLauncher::OnPageOpen(boot::PageType page) {
    const boot::GameDataService& data = boot::GameDataService::Instance();
    if (page != boot::PageType::Main || data.PlayerProgress().Level() < offersConfig->minLevelToShowOffer) {
        return;
    }
    const int earlierOpenings = data.PlayerStatistics().GetOpenPageCount(page);
    const int every = offersConfig->showOfferEachOpenMainPage;
    // With showOfferEachOpenMainPage at 3, counts 0, 3 and 6 pass; at 0 just count 0 does, and the
    // modulo is skipped.
    if (earlierOpenings == 0 || (every != 0 && earlierOpenings % every == 0)) {
        mainScreenOffer->TryShowOfferPopup();
    }
}

}  // namespace store
