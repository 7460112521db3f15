#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Store/Offers/Offer.h"
#include "Game/Store/Offers/OfferLogger.h"

namespace store {

class Carousel;
class OfferProvider;
class OfferPurchase;
class OfferView;

/// The shop's carousel of offers. It hides itself when it has none.
class OffersSectionView final : public engine::Component {
public:
    static constexpr const char* Type = "coroucel";  // as analytics knows it
    static constexpr const char* Place = "store";

    void Initialize();
    void Refresh();
    /// Lays the screens out; call it when the page opens.
    void ResizeCarousel();
    /// Takes a bought offer's screen out, even if it could be bought again.
    void CompletePurchase(const std::string& productId);
    OfferList GetCarouselOffers() const;

private:
    void OnItemShow(int itemIndex);
    void LogOfferClose(int previousItemIndex) const;
    void OnOfferTap(OfferView& offerView);
    void RemoveOfferView(const std::string& productId);
    static void DestroyOfferView(OfferView& offerView);
    void DestroyAllOffers();
    bool HasItem(int index) const;
    static void Log(const OfferView& offerView, OfferShowResultType result);

    void WhenCreated() override;

    engine::Ref<OfferProvider> offerProvider;
    engine::Ref<OfferPurchase> offerPurchase;
    engine::Ref<engine::SceneObject> container;  // the carousel's strip
    engine::Ref<engine::SceneObject> shadowHover;
    engine::Ref<Carousel> carousel;
    std::vector<engine::Ref<OfferView>> _offerViews;

    ENGINE_FIELDS(OffersSectionView, offerProvider, offerPurchase, container, shadowHover, carousel)
};

}  // namespace store
