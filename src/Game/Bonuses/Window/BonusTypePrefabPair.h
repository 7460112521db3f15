#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Bonuses/Configs/BonusData.h"

namespace bonuses {

class BonusButtonView;

/// The card that shows one type of bonus.
struct BonusTypePrefabPair {
    BonusType bonusType{};
    engine::Template<BonusButtonView> prefab;

    ENGINE_FIELDS(BonusTypePrefabPair, bonusType, prefab)
};

/// The card of the first pair of that type, or else `fallback`.
inline engine::Template<BonusButtonView> FindCardTemplate(const std::vector<BonusTypePrefabPair>& pairs,
                                                          BonusType bonusType,
                                                          const engine::Template<BonusButtonView>& fallback) {
    const auto pair = std::ranges::find(pairs, bonusType, &BonusTypePrefabPair::bonusType);
    return pair == pairs.end() ? fallback : pair->prefab;
}

}  // namespace bonuses
