#pragma once

#include "Game/Quests/StatisticsTracker.h"

namespace store {

class SingleProductData;

/// Describes a product for `quests::StatisticsTracker::OnAnyProductBuy`.
quests::BoughtProduct ToBoughtProduct(const SingleProductData& product);

}  // namespace store
