#pragma once

#include "Engine/Scene/Component.h"

namespace store {

class OfferConfig;
class OfferPopup;
class OfferProvider;
class SpellBookOfferRequestChannel;

/// Pops up the offer that the spell book asks for, if it may be shown.
class SpellBookOffer final : public engine::Component {
public:
    void ShowOfferPopUp(engine::Ref<OfferConfig> offerConfig);

private:
    void WhenEnabled() override;

    engine::Ref<OfferProvider> offerProvider;
    engine::Ref<OfferPopup> offerPopup;
    engine::Ref<SpellBookOfferRequestChannel> spellBookOfferRequestChannel;

    ENGINE_FIELDS(SpellBookOffer, offerProvider, offerPopup, spellBookOfferRequestChannel)
};

}  // namespace store
