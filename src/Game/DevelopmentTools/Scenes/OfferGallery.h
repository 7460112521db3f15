#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace store {
class AdPlacementsConfig;
class SupportChestController;
}  // namespace store

namespace devtools {

/// Runs what no road of the game leads to: the popup of any offer, whatever its rules say, and the support
/// chest.
class OfferGallery final : public engine::Component {
public:
    void ShowOffer(std::string offerId);
    /// Stores a lost two-player match, and offers the chest as its game-over window would.
    void LoseMatch();
    void WatchSupportAd();

private:
    engine::Ref<store::SupportChestController> supportChest;
    engine::Ref<store::AdPlacementsConfig> adPlacementsConfig;

    ENGINE_FIELDS(OfferGallery, supportChest, adPlacementsConfig)
};

}  // namespace devtools
