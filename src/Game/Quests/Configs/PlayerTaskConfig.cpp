/*
 * Registers the task configs and decides under which free kind a store product counts, first by
 * how it is paid for and then by its section.
 */
#include "Game/Quests/Configs/PlayerTaskConfig.h"

#include "Engine/Assets/Register.h"

namespace quests {

ENGINE_REGISTER(CurrencyTaskConfig)
ENGINE_REGISTER(LevelRatingTaskConfig)
ENGINE_REGISTER(MatchResultTaskConfig)
ENGINE_REGISTER(CastSpellTaskConfig)
ENGINE_REGISTER(FreeProductTaskConfig)
ENGINE_REGISTER(ChestBuyTaskConfig)

std::optional<boot::FreeProductType> FreeProductTaskConfig::TryGetFreeProductType(
    boot::PaymentMethod payment, boot::StoreSectionType section) {
    using boot::FreeProductType;
    using boot::PaymentMethod;
    using boot::StoreSectionType;
    // Watching ads counts as free here, but doesn't by itself make the kind `Ad`. A chest obtained
    // for an ad view is still `Chest`, because the section alone picks the kind; the same chest at
    // any other price gives nothing.
    if (payment != PaymentMethod::Free && payment != PaymentMethod::AdSeries &&
        payment != PaymentMethod::AdView) {
        return std::nullopt;
    }
    switch (section) {
        case StoreSectionType::AdSeries:
        case StoreSectionType::Advertising:
            return FreeProductType::Ad;
        case StoreSectionType::Chests:
            return FreeProductType::Chest;
        case StoreSectionType::Gold:
            return FreeProductType::Gold;
        case StoreSectionType::Gems:
            return FreeProductType::Gem;
        case StoreSectionType::Offers:
            return FreeProductType::Offer;
        default:
            return std::nullopt;
    }
}

}  // namespace quests
