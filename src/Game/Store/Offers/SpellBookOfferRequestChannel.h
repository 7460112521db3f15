#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Event.h"

namespace store {

class OfferConfig;

/// Carries a locked card's wish to show the offer that sells it, so that the spell book needs no link to the
/// offers.
class SpellBookOfferRequestChannel final : public engine::Asset {
public:
    void RequestOffer(engine::Ref<OfferConfig> offerConfig) { OfferRequested.Raise(offerConfig); }

    engine::Event<engine::Ref<OfferConfig>> OfferRequested;
};

}  // namespace store
