/*
 * Binds a bundle's products to the buttons of its card and passes their taps on. `Initialize`
 * stores the bundle, hands out the products and ends with `Refresh`, which later calls repeat with
 * a new count. Buttons are told apart by their type: one kind for an advertisement, another for a
 * currency.
 */
#include "Game/Store/GemBundles/GemBundleOfferView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Store/GemBundles/OpenGemBundleOptionViews.h"

namespace store {

ENGINE_REGISTER(GemBundleOfferView, &GemBundleOfferView::TapInfoButton)

template <class Option>
std::vector<engine::Ref<Option>> GemBundleOfferView::OptionsOf() const {
    std::vector<engine::Ref<Option>> options;
    for (const engine::Ref<OpenGemBundleOptionView>& view : optionViews) {
        if (const auto option = view.As<Option>()) {
            options.push_back(option);
        }
    }
    return options;
}

void GemBundleOfferView::Initialize(const GemBundleOfferModel& model, engine::Sprite chestIcon,
                                    int chestsLeft) {
    using enum boot::PaymentMethod;
    // A copy, so the caller's models need not outlive the card. It must be set before `Refresh`,
    // which reads it through `GemBundle` and would throw.
    _gemBundle = model;
    chestIconField->SetSprite(chestIcon);
    titleTextField->SetText(model.GemBundleOfferData.title);

    if (const auto* forAd = engine::FindIf(model.Products, [](const GemBundleProductModel& product) {
            return product.ProductData->Price.PaymentMethod == AdView;
        })) {
        const auto adOptions = OptionsOf<AdOpenOptionView>();
        // `First` is reached only for a bundle with such a product, so a card without an ad button
        // is fine for the others.
        SetUpOption(*engine::First(adOptions), *forAd);
    }
    const auto currencyOptions = OptionsOf<CurrencyOpenOptionView>();
    auto next = currencyOptions.begin();
    for (const GemBundleProductModel& product : model.Products) {
        const boot::PaymentMethod method = product.ProductData->Price.PaymentMethod;
        // Pairs products and buttons in order: with products for AdView, Gold and Gem, the Gold
        // one gets the first currency button and the Gem one the second. Products beyond the last
        // button are left without one.
        if ((method == Gold || method == Gem) && next != currencyOptions.end()) {
            SetUpOption(**next++, product);
        }
    }
    Refresh(chestsLeft);
}

const GemBundleOfferModel& GemBundleOfferView::GemBundle() const {
    if (!_gemBundle) {
        throw engine::ArgumentNullError("view", "GemChestOfferView is not initialized");
    }
    return *_gemBundle;
}

void GemBundleOfferView::SetUpOption(OpenGemBundleOptionView& option, const GemBundleProductModel& product) {
    option.Setup(product);
    option.TapAction.Subscribe(this, &GemBundleOfferView::OnTapAction);
}

void GemBundleOfferView::Refresh(int chestsLeft) {
    // The description is itself the format string; the number of chests left goes in where it has
    // {0}.
    descriptionTextField->SetText(engine::Format(GemBundle().GemBundleOfferData.description, chestsLeft));
    for (const engine::Ref<OpenGemBundleOptionView>& option : optionViews) {
        option->Refresh();
    }
}

}  // namespace store
