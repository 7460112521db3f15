#pragma once

#include <chrono>
#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Store/Catalog/Price.h"
#include "Game/Store/Offers/Offer.h"

namespace ui {
class Text;
}

namespace store {

class TimerView;

/// The base of an offer's screen, which is the same in the popup and in the shop's carousel. Bind its buy
/// button to `Tap` and its close button to `Close`.
class OfferView : public engine::Component {
public:
    /// Makes and fills the screen that the offer names.
    static engine::Ref<OfferView> Create(const OfferPtr& offer, engine::Ref<engine::SceneObject> parent,
                                         bool isPopup);
    /// Begins a period unless one is running. Its start is stored before this first waits.
    static engine::Routine TryActivateOffer(std::string productId, std::chrono::seconds delay);

    void Initialize(const OfferPtr& offer, const store::Price& price, bool isPopup);
    /// Called every second.
    virtual void Refresh() {}
    void SetCloseButtonEnabled(bool isActive) { closeButton->SetActive(isActive); }
    void Tap();
    void Close();

    const OfferPtr& Offer() const { return _offer; }
    const store::Price& Price() const { return _price; }
    bool IsPopup() const { return _isPopup; }

    engine::Event<OfferView&> OnOfferTap;
    engine::Event<> OnCloseTap;

protected:
    /// Fills in all but the title.
    virtual void ShowOffer() = 0;
    /// Null for an offer of another kind.
    template <class Kind>
    const Kind* OfferAs() const {
        return dynamic_cast<const Kind*>(_offer.get());
    }
    /// Keeps the pack's period going, and counts it down in `timerView`.
    static void ShowPeriod(const ProductPackOffer& pack, TimerView& timerView);

private:
    engine::Ref<ui::Text> title;
    engine::Ref<engine::SceneObject> closeButton;
    OfferPtr _offer;
    store::Price _price;
    bool _isPopup = false;

    ENGINE_FIELDS(OfferView, title, closeButton)
};

}  // namespace store
