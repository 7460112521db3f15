/*
 * Splits a number of blueprints among randomly chosen gear pieces, in proportion to random
 * weights. The public call runs the roll inside a guard whose fallback is an empty list. The roll
 * first draws pieces and weights, then turns each weight into a whole count, and last hands out
 * what the rounding down left over. The provider changes no state of its own.
 */
#include "Game/Rewards/Generation/BlueprintRewardProvider.h"

#include "Engine/Core/Log.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace rewards {

auto BlueprintRewardProvider::CalculateBlueprintsRewards(const boot::SplitWeightData& splitWeightData,
                                                         int totalCount) const -> Blueprints {
    return engine::GuardedOr({}, [&] { return Roll(splitWeightData, totalCount); });
}

auto BlueprintRewardProvider::PickPieces(const boot::SplitWeightData& split, int totalCount) const
    -> std::vector<GearWeight> {
    // The cap keeps the pieces from outnumbering the blueprints. A chance of 250 gives 2 or 3
    // pieces, but a total of 1 allows just one.
    const int wanted =
        std::min(_chanceCalculator.RollDropCount(static_cast<float>(split.chance)), totalCount);
    std::vector<boot::GearType> candidates;
    for (const boot::GearData& gear : boot::GameDataService::Instance().GearModel().GetCurrentGearPreset()) {
        candidates.push_back(gear.GearType);
    }
    engine::Random& random = engine::GameRandom();
    std::vector<GearWeight> pieces;
    while (engine::Count(pieces) < wanted && !candidates.empty()) {
        const auto picked = candidates.begin() + random.Range(0, engine::Count(candidates));
        // A weight of 0 throughout would leave the shares undefined.
        pieces.push_back({*picked, std::max(1, random.Range(split.weightFrom, split.weightTo))});
        // A drawn entry leaves the pool, so it cannot take a second share.
        candidates.erase(picked);
    }
    return pieces;
}

auto BlueprintRewardProvider::Roll(const boot::SplitWeightData& split, int totalCount) const -> Blueprints {
    const std::vector<GearWeight> pieces = PickPieces(split, totalCount);
    float weightSum = 0;
    for (const GearWeight& piece : pieces) {
        weightSum += static_cast<float>(piece.Weight);
    }

    struct Leftover {
        std::shared_ptr<BlueprintReward> reward;
        float fraction;
    };
    Blueprints rewards;
    std::vector<Leftover> leftovers;
    int remainder = totalCount;
    for (const GearWeight& piece : pieces) {
        // Weights 1 and 3 with a total of 10 give shares of 2.5 and 7.5, so counts of 2 and 7 and
        // a remainder of 1.
        const float share = static_cast<float>(piece.Weight) / weightSum * static_cast<float>(totalCount);
        // A piece whose share is below 1 gets no reward and no leftover either; its part stays in
        // the remainder for the others.
        if (const int count = static_cast<int>(share); count >= 1) {
            rewards.push_back(
                _rewardFactory.CreateBlueprintReward(piece.GearType, boot::GearKitType::Default, count));
            leftovers.push_back({rewards.back(), share - static_cast<float>(count)});
            remainder -= count;
        }
    }

    // The largest fractions come first, and equal ones keep the order in which they were drawn.
    std::ranges::stable_sort(leftovers, std::greater(), &Leftover::fraction);
    // The remainder can exceed the number of leftovers, hence the modulo. Weights 10, 1, 1, 1, 1
    // with a total of 5 give one reward of 3, which then takes both remaining blueprints.
    for (int given = 0; given < remainder && !leftovers.empty(); ++given) {
        leftovers[given % leftovers.size()].reward->AddCount(1);
    }
    return rewards;
}

}  // namespace rewards
