#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Store/Catalog/GemBundleOffersConfig.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace store {

class OpenGemBundleOptionView;

/// A gem bundle's card: its chest, the count to the guaranteed gem, and a button for each way to pay.
class GemBundleOfferView final : public engine::Component {
public:
    /// Throws for a bundle with a chest for an advertisement if the card has no button for it.
    void Initialize(const GemBundleOfferModel& model, engine::Sprite chestIcon, int chestsLeft);
    void Refresh(int chestsLeft);
    void TapInfoButton() { TapInfoAction.Raise(GemBundle()); }

    /// Throws before `Initialize`.
    const GemBundleOfferModel& GemBundle() const;

    engine::Event<const GemBundleProductModel&> PurchaseAction;
    engine::Event<const GemBundleOfferModel&> TapInfoAction;

private:
    template <class Option>
    std::vector<engine::Ref<Option>> OptionsOf() const;
    void SetUpOption(OpenGemBundleOptionView& option, const GemBundleProductModel& product);
    void OnTapAction(const GemBundleProductModel& product) { PurchaseAction.Raise(product); }

    engine::Ref<ui::Image> chestIconField;
    engine::Ref<ui::Text> titleTextField;
    engine::Ref<ui::Text> descriptionTextField;
    std::vector<engine::Ref<OpenGemBundleOptionView>>
        optionViews;  // those for a currency in the order of the options
    std::optional<GemBundleOfferModel> _gemBundle;

    ENGINE_FIELDS(GemBundleOfferView, chestIconField, titleTextField, descriptionTextField, optionViews)
};

}  // namespace store
