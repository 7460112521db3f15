/*
 * Builds the match's start bonuses in list order and either hands each to the auto caster or
 * applies it on the spot. A bonus that comes out null, or whose `Apply` throws a standard
 * exception, is logged and passed over.
 */
#include "Game/Flow/Initializations/InitialBonusesPrecondition.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Bonuses/Configs/BonusData.h"
#include "Game/Bonuses/Kinds/BonusFactory.h"
#include "Game/Bonuses/Kinds/SpellBonus.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace flow {

ENGINE_REGISTER(InitialBonusesPrecondition)

engine::Routine InitialBonusesPrecondition::Setup() {
    // A copy, so the list cannot change under the loop while `Apply` is awaited.
    const auto startBonuses = battlefield::MatchDataProvider::CurrentMatch().StartBonuses;
    for (const std::shared_ptr<bonuses::BonusData>& data : startBonuses) {
        const bonuses::BonusPtr bonus = bonusFactory->CreateBonus(data);
        if (!bonus) {
            common::Logger::LogError(this,
                                     fmt::format("Failed to create bonus: {}", data ? data->ID : "null"));
        } else if (const auto spellBonus = std::dynamic_pointer_cast<bonuses::SpellBonus>(bonus)) {
            autoCaster->AddInitialSpellBonus(spellBonus->GetSpellId(), spellBonus);
        } else {
            try {
                co_await bonus->Apply();
            } catch (const std::exception& error) {
                common::Logger::LogException(error);  // the match starts without it
            }
        }
    }
    // `LevelStartup::LaunchGame` waits for every step to be complete, so the match would not
    // launch without this call.
    Complete();
}

}  // namespace flow
