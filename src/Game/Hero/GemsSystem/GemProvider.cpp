#include "Game/Hero/GemsSystem/GemProvider.h"

#include "Game/Boot/GameData/GameDataService.h"

namespace hero {

const GemRow* GemProvider::GetGemRow(const std::string& id) {
    return boot::GameDataService::Instance().Gems().Find(id);
}

std::optional<Gem> GemProvider::CreateGem(const std::string& id) {
    const GemRow* row = GetGemRow(id);
    return row ? std::optional(Gem(*row)) : std::nullopt;
}

std::vector<Gem> GemProvider::CreateGems(const std::vector<std::string>& ids) {
    std::vector<Gem> gems;
    for (const std::string& id : ids) {
        if (const GemRow* row = GetGemRow(id)) {
            gems.emplace_back(*row);
        }
    }
    return gems;
}

}  // namespace hero
