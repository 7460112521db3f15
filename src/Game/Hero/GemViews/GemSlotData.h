#pragma once

#include <vector>

#include "Game/Hero/GemsSystem/Gem.h"

namespace hero {

/// What one cell of a gem list shows.
struct GemSlotData {
    /// A plain record for each id, with its number of copies: the highest rarity first, otherwise as first
    /// seen.
    static std::vector<GemSlotData> Stack(const std::vector<hero::Gem>& gems);
    /// The bag of the current preset, by rarity and then by gear type, with its new gems marked.
    static std::vector<GemSlotData> OfBag();

    hero::Gem Gem;
    int Count = 0;
    bool IsShadowed = false;
    bool NeedNotification = false;
    bool IsNew = false;
};

}  // namespace hero
