#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace store {
class SupportChestController;
}

namespace devtools {

/// Runs what no road of the game leads to: the popup of any offer, whatever its rules say, and the support
/// chest.
class OfferGallery final : public engine::Component {
public:
    void ShowOffer(std::string offerId);
    /// Stores a lost two-player match, and offers the chest as its game-over window would.
    void LoseMatch();

private:
    engine::Ref<store::SupportChestController> supportChest;

    ENGINE_FIELDS(OfferGallery, supportChest)
};

}  // namespace devtools
