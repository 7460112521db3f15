#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Boot/Listeners/Listeners.h"

namespace boot {
class PageEventHandler;
}

namespace store {

class MainScreenOffer;
class OffersConfig;

/// Pops up an offer at every so many openings of the main page.
class OfferLauncher final : public engine::Component, public boot::IPageListener {
public:
    void OnPageOpen(boot::PageType page) override;

private:
    void WhenCreated() override;

    engine::Ref<boot::PageEventHandler> pageEventHandler;
    engine::Ref<MainScreenOffer> mainScreenOffer;
    engine::Ref<OffersConfig> offersConfig;

    ENGINE_FIELDS(OfferLauncher, pageEventHandler, mainScreenOffer, offersConfig)
};

}  // namespace store
