#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Store/Catalog/GemBundleOffersConfig.h"

namespace tutorial {
class UIAnchor;
}

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace store {

class PriceButtonView;

/// The base of the buttons that open a gem bundle's chests. One without a product does nothing.
class OpenGemBundleOptionView : public engine::Component {
public:
    virtual void Setup(const GemBundleProductModel& product) { _product = product; }
    virtual void Refresh() = 0;
    virtual void FireOnTap();

    engine::Event<const GemBundleProductModel&> TapAction;

protected:
    std::optional<GemBundleProductModel> _product;
};

/// Opens a chest for an advertisement or a skip ticket, so many times a day.
class AdOpenOptionView final : public OpenGemBundleOptionView {
public:
    void Setup(const GemBundleProductModel& product) override;
    void Refresh() override;
    void FireOnTap() override;

private:
    int WatchedCount() const;
    void SetAdButtonState(bool isEnabled);

    engine::Ref<ui::Button> uiButton;
    engine::Ref<ui::Text> adLimitTextField;
    engine::Ref<ui::Text> titleTextField;
    std::string adLimitTemplate = "Remaining today {0}";
    std::string activeText = "<sprite=\"ad_icons\" index=1> Free";
    std::string inactiveText = "<sprite=\"ad_icons\" index=2> Free";
    std::string activeSkipitsText = "<sprite=\"ad_icons\" index=3> Free";

    ENGINE_FIELDS(AdOpenOptionView, uiButton, adLimitTextField, titleTextField, adLimitTemplate, activeText,
                  inactiveText, activeSkipitsText)
};

/// Opens chests for gold or gems.
class CurrencyOpenOptionView final : public OpenGemBundleOptionView {
public:
    void Setup(const GemBundleProductModel& product) override;
    void Refresh() override {}
    void FireOnTap() override;

private:
    engine::Ref<PriceButtonView> priceButtonView;
    engine::OptionalRef<tutorial::UIAnchor> uiAnchor;

    ENGINE_FIELDS(CurrencyOpenOptionView, priceButtonView, uiAnchor)
};

}  // namespace store
