#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Render/Sprite.h"
#include "Game/Rewards/Progressions/RankData.h"

namespace rewards {

/// How a main rank looks.
struct Rank {
    int targetRating = 0;
    std::string name;
    engine::Sprite icon;

    ENGINE_FIELDS(Rank, targetRating, name, icon)
};

/// The names and icons of the main ranks.
class RanksConfig final : public engine::Asset {
public:
    /// The rank with exactly that target, or else the last one.
    std::optional<Rank> GetRankByRating(int rating) const;
    /// The look of a step; a sub-rank has that of its main rank.
    std::optional<Rank> GetRankOf(const RankData& step) const;

    std::vector<Rank> ranksList;

    ENGINE_FIELDS(RanksConfig, ranksList)
};

}  // namespace rewards
