#pragma once

#include <optional>
#include <vector>

#include "Game/Hero/GemsSystem/Gem.h"

namespace hero {

/// Looks gems up in the gem table.
class GemProvider {
public:
    /// These two give nothing for an id that the table lacks.
    static const GemRow* GetGemRow(const std::string& id);
    static std::optional<Gem> CreateGem(const std::string& id);
    /// Skips such ids.
    static std::vector<Gem> CreateGems(const std::vector<std::string>& ids);
};

}  // namespace hero
