#pragma once

#include <string>

#include "Game/Store/Offers/Views/CustomOffers/CustomOfferView.h"

namespace battlefield {
class TimeScaleButtonsConfig;
}

namespace casting {
class SpellConfig;
}

namespace rewards {
class SpellProgressItem;
}

namespace store {

class TimerView;

// The kinds of view that the shop page holds for one particular offer.

/// A pack of a spell and its shards. A tap opens the offer's popup.
class FrostyBoostOfferView final : public CustomOfferView {
public:
    /// The product's first spell, if it has one.
    static engine::Ref<casting::SpellConfig> GetSpell(const SingleProductData& productData);
    static int GetShardsCount(const SingleProductData& productData);

    void Refresh() override;
    void FireTap() override;

private:
    void ShowOffer(const Offer& offer) override;

    engine::Ref<ui::Text> shardsCountField;
    engine::Ref<TimerView> timerView;
    engine::Ref<rewards::SpellProgressItem> spellProgressItem;

    ENGINE_FIELDS(FrostyBoostOfferView, shardsCountField, timerView, spellProgressItem)
};

/// A pack that holds a gem: the shop's short form of `LegendaryRuneOfferView`.
class CustomLegendaryRuneOfferView final : public CustomOfferView {
    void ShowOffer(const Offer& offer) override;

    engine::Ref<ui::Text> descriptionField;

    ENGINE_FIELDS(CustomLegendaryRuneOfferView, descriptionField)
};

/// Any offer, shown with the game speed that otherwise costs an advertisement.
class TimeScaleOfferView final : public CustomOfferView {
    void ShowOffer(const Offer& offer) override;

    engine::Ref<ui::Text> speedField;
    engine::Ref<ui::Text> saleField;
    engine::Ref<engine::SceneObject> saleContainer;
    engine::Ref<battlefield::TimeScaleButtonsConfig> timeScaleButtonsConfig;
    std::string textFormat = "x {0}";
    std::string saleFormat = "Sale {0}%";

    ENGINE_FIELDS(TimeScaleOfferView, speedField, saleField, saleContainer, timeScaleButtonsConfig,
                  textFormat, saleFormat)
};

}  // namespace store
