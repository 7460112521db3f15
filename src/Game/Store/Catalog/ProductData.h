// The products. `ProductProvider` makes each once, and everyone else shares that object.
#pragma once

#include <chrono>
#include <optional>

#include "Game/Store/Catalog/Price.h"
#include "Game/Store/Catalog/ProductItems.h"
#include "Game/Tutorial/Scenario/Anchors/AnchorTypes.h"

namespace store {

/// What all products have. What the player has bought, and when, is in `boot::ProductsModel` under `Id`.
class ProductDataBase {
public:
    virtual ~ProductDataBase() = default;

    /// The wait after the day's `purchaseCount`-th purchase; none once the delays have run out.
    std::optional<std::chrono::seconds> GetPurchaseDelay(int purchaseCount) const;
    /// Zero without delays.
    std::chrono::seconds FirstPurchaseDelay() const;

    std::string Id;
    std::string Name;
    std::string Description;
    bool IsBestChoice = false;
    bool IsDouble = false;
    bool IsOneTimePurchase = false;
    bool IsNeedToShowRewardScreen = false;
    boot::StoreSectionType SectionType = boot::StoreSectionType::Undefined;
    store::Price Price;
    std::optional<int> DailyLimit;  // purchases or, for `AdView`, ad views
    std::optional<tutorial::UIAnchorType> UiAnchor;
    std::vector<std::chrono::seconds> PurchaseDelays;

protected:
    ProductDataBase() = default;
};

/// A product that can be bought.
class SingleProductData final : public ProductDataBase {
public:
    template <class Kind>
    std::vector<const Kind*> ItemsOf() const {
        std::vector<const Kind*> found;
        for (const auto& item : Items) {
            if (const Kind* ofKind = item->As<Kind>()) {
                found.push_back(ofKind);
            }
        }
        return found;
    }

    ProductItems Items;
};

using ProductPtr = std::shared_ptr<const ProductDataBase>;
using SingleProductPtr = std::shared_ptr<const SingleProductData>;

/// Products that are offered one after the other, each until its daily limit is used up.
class SeriesProductData final : public ProductDataBase {
public:
    std::vector<SingleProductPtr> Products;
};

using SeriesProductPtr = std::shared_ptr<const SeriesProductData>;

/// A row of advertisements, each with a product of its own, that leads to a reward.
struct AdSeriesModel {
    int TargetViewCount() const { return static_cast<int>(Products.size()); }
    /// The step that follows so many finished ones or, after the last, the reward.
    const SingleProductPtr& NextProduct(int viewCount) const;

    std::string Id;  // its progress and its last step's time are stored under this
    std::vector<SingleProductPtr> Products;
    SingleProductPtr Reward;
    std::chrono::seconds PurchaseDelay{};
    std::optional<tutorial::UIAnchorType> UIAnchor;
};

}  // namespace store
