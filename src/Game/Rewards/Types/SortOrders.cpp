/*
 * Derives the order of rarities and gear pieces from their position in two constant arrays.
 * PlaceIn turns a value into its position, TryGetRareTypeFromOrder goes the other way, and
 * GetGemWeight builds on the rarity's position.
 */
#include "Game/Rewards/Types/SortOrders.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Errors.h"

namespace rewards {

using boot::GearType;
using boot::RareType;

namespace {

constexpr int GemsPerMerge = 5;
// Moving an entry changes both sorting and gem weights. The first and last positions must agree
// with CommonRarityOrder and MythicRarityOrder, which guard the indexing below.
constexpr std::array Rarities = {RareType::Common,    RareType::Uncommon, RareType::Rare,  RareType::Epic,
                                 RareType::Legendary, RareType::Relic,    RareType::Mythic};
constexpr std::array GearPieces = {GearType::Hat,    GearType::Robe,  GearType::Ring,
                                   GearType::Weapon, GearType::Pants, GearType::Boots};

// A value that the array does not list throws instead of getting a position.
template <class Order>
int PlaceIn(const Order& order, typename Order::value_type value, std::string_view parameter) {
    const auto found = std::ranges::find(order, value);
    if (found == order.end()) {
        throw engine::ArgumentOutOfRangeError(parameter);
    }
    return static_cast<int>(found - order.begin());
}

}  // namespace

int RarityExtension::GetSoringOrder(RareType rareType) {
    return PlaceIn(Rarities, rareType, "rareType");
}

std::optional<RareType> RarityExtension::TryGetRareTypeFromOrder(int order) {
    // The check comes before the indexing, since the array's operator does not check its range.
    if (order < CommonRarityOrder || order > MythicRarityOrder) {
        return std::nullopt;
    }
    return Rarities[order];
}

// The weight is 5 to the power of the position: Common 1, Uncommon 5, Rare 25, up to 15625 for
// Mythic.
int RarityExtension::GetGemWeight(RareType rareType) {
    int weight = 1;
    for (int merges = GetSoringOrder(rareType); merges > 0; --merges) {
        weight *= GemsPerMerge;
    }
    return weight;
}

int GearExtension::GetSoringOrder(GearType gearType) {
    return PlaceIn(GearPieces, gearType, "gearType");
}

}  // namespace rewards
