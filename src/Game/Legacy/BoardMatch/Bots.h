// The beginnings of computer opponents.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Errors.h"
#include "Game/Legacy/BoardMatch/MatchPlayer.h"

namespace battlefield {
class NicknamesProvider;
}

namespace casting {
class SpellConfig;
}

namespace legacy {

/// How near to the player a bot's rating and deck are chosen.
class BotProviderConfig final : public engine::Asset {
public:
    float deckPowerRangePercents = 10;
    float winStreakMultiplier = 1.5f;
    float loseStreakMultiplier = 1.4f;
    int ratingBaseFactor = 10;
    int ratingRange = 50;
    engine::OptionalRef<battlefield::NicknamesProvider> nicknamesProvider;

    ENGINE_FIELDS(BotProviderConfig, deckPowerRangePercents, winStreakMultiplier, loseStreakMultiplier,
                  ratingBaseFactor, ratingRange, nicknamesProvider)
};

/// Meant to draw a deck of a given power; only the test of a deck was written.
class RandomPlayerDeckGenerator {
public:
    static constexpr int MaxWhileCycle = 1000;

    MatchPlayer::Deck GenerateDeck(const std::vector<engine::Ref<casting::SpellConfig>>& /*spells*/,
                                   int /*targetPower*/, int /*deckSize*/,
                                   float /*powerOffsetPercents*/) const {
        throw engine::NotImplementedError();
    }

    static bool IsDeckPowerValid(int currentDeckPower, int minPower, int maxPower) {
        return minPower <= currentDeckPower && currentDeckPower <= maxPower;
    }
};

}  // namespace legacy
