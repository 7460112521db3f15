#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Store/Offers/Offer.h"
#include "Game/Store/Offers/OfferLogger.h"

namespace ui {
class Container;
}

namespace store {

class OfferPurchase;
class OfferView;

/// The one window in which any offer's screen is shown outside the shop page.
class OfferPopup final : public engine::Component {
public:
    static constexpr const char* Type = "popup";

    /// Replaces the screen that it holds. `place` tells analytics what asked for it.
    void InitializeAndShow(OfferPtr offer, std::string place);
    void ShowPopup();
    void HidePopup();
    void CloseTap() { HidePopup(); }
    void RefreshTimer();

private:
    void CreateView();
    void OnOfferTap(OfferView& offer);
    void Unsubscribe();
    void Log(OfferShowResultType result) const;

    engine::Ref<engine::SceneObject> container;
    engine::Ref<OfferPurchase> offerPurchase;
    engine::Ref<ui::Container> uiContainer;
    engine::Ref<OfferView> _offerView;
    std::string _place;
    OfferPtr _offer;
    int _showCount = 0;

    ENGINE_FIELDS(OfferPopup, container, offerPurchase, uiContainer)
};

}  // namespace store
