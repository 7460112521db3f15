/*
 * Shows one offer at a time in a window and reports to analytics what the player does with it.
 * InitializeAndShow stores the offer, builds a fresh view, raises the show count and opens the
 * window; taps on the view then lead to a purchase or to closing. The stored offer, place and
 * count feed the log calls.
 */
#include "Game/Store/Offers/OfferPopup.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Container.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Offers/OfferPurchase.h"
#include "Game/Store/Offers/Views/OfferView.h"

namespace store {

ENGINE_REGISTER(OfferPopup, &OfferPopup::CloseTap)

void OfferPopup::InitializeAndShow(OfferPtr offer, std::string place) {
    _offer = std::move(offer);
    _place = std::move(place);
    try {
        CreateView();
        boot::PlayerStatisticsModel& statistics = boot::GameDataService::Instance().PlayerStatistics();
        // The count is raised before it is read and before ShowPopup logs it, so the event
        // includes this showing.
        statistics.AddOfferShowCount(_offer->Id());
        _showCount = statistics.GetOfferShowCount(_offer->Id());
        ShowPopup();
        Start(statistics.ApplyChanges());
    } catch (const std::exception& error) {
        common::Logger::LogException(error);
        Unsubscribe();
    }
}

void OfferPopup::CreateView() {
    // The old view's handlers are taken off before DestroyChildren clears it from the container.
    Unsubscribe();
    container->DestroyChildren();
    _offerView = OfferView::Create(_offer, container, true);
    _offerView->OnOfferTap.Subscribe(this, &OfferPopup::OnOfferTap);
    _offerView->SetCloseButtonEnabled(true);
    _offerView->OnCloseTap.Subscribe(this, &OfferPopup::CloseTap);
}

void OfferPopup::ShowPopup() {
    uiContainer->Show();
    Log(OfferShowResultType::Show);
}

void OfferPopup::HidePopup() {
    uiContainer->Hide();
    Log(OfferShowResultType::Close);
}

void OfferPopup::OnOfferTap(OfferView& offer) {
    // A tap logs Purchase here and then Close through HidePopup.
    Log(OfferShowResultType::Purchase);
    offerPurchase->OnOfferTap(offer.Offer(), offer.Price());
    HidePopup();
}

void OfferPopup::RefreshTimer() {
    if (_offerView) {
        _offerView->Refresh();
    }
}

void OfferPopup::Unsubscribe() {
    if (_offerView) {
        _offerView->OnOfferTap.Unsubscribe(this);
        _offerView->OnCloseTap.Unsubscribe(this);
    }
    // With no view held, RefreshTimer and a second Unsubscribe do nothing.
    _offerView = nullptr;
}

void OfferPopup::Log(OfferShowResultType result) const {
    if (_offer) {
        OfferLogger::LogOfferEvent(*_offer, _place, Type, result, _showCount);
    }
}

}  // namespace store
