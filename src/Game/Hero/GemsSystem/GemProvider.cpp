/*
 * Answers questions about gem ids from the rows of the gem table and keeps no state of its own.
 * The predicates split gems by how they act, and `GetStartBonuses` uses that split to pass only
 * the remaining ones to the bonus factory.
 */
#include "Game/Hero/GemsSystem/GemProvider.h"

#include "Engine/Core/Log.h"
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
            // The result can be shorter than `ids`, so the positions in the two lists need not
            // match.
            gems.emplace_back(*row);
        }
    }
    return gems;
}

// `row` is written in every case: null for an unknown id, and the row found even when the answer
// is false.
bool GemProvider::IsForBaseAtkCalculation(const std::string& id, const GemRow*& row) {
    row = GetGemRow(id);
    return row && row->gemType == boot::GemType::BaseDamage;
}

bool GemProvider::IsForSpellAtkCalculation(const std::string& id, const GemRow*& row) {
    row = GetGemRow(id);
    return row &&
           (row->gemType == boot::GemType::SpellDamage || row->gemType == boot::GemType::ElementDamage);
}

bool GemProvider::IsStartBonus(const std::string& id) {
    const GemRow* row = nullptr;
    return !IsForBaseAtkCalculation(id, row) && !IsForSpellAtkCalculation(id, row);
}

GemBonuses GemProvider::GetBonusesFromGem(const std::string& id) {
    const GemRow* row = GetGemRow(id);
    if (!row) {
        throw engine::ArgumentNullError("gemId", "The gem table lacks " + id + ".");
    }
    return GemBonusFactory::CreateGemBonuses(*row);
}

GemBonuses GemProvider::GetStartBonuses() {
    GemBonuses all;
    for (const std::string& id : boot::GameDataService::Instance().GearModel().GetGearGems()) {
        if (IsStartBonus(id)) {
            // The bonuses are built in full before the copy starts, so a gem that throws adds
            // nothing and the others keep theirs.
            engine::Guarded([&] { std::ranges::copy(GetBonusesFromGem(id), std::back_inserter(all)); });
        }
    }
    return all;
}

}  // namespace hero
