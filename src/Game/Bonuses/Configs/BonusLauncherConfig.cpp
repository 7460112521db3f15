/*
 * Turns the list of wave entries into a table keyed by wave number.
 */
#include "Game/Bonuses/Configs/BonusLauncherConfig.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"

namespace bonuses {

ENGINE_REGISTER(BonusLauncherConfig)

BonusLauncherConfig::Table BonusLauncherConfig::BuildTable() const {
    // The table is filled inside the guard, so an error part way gives the empty fallback, not
    // half a table.
    return engine::GuardedOr(Table(), [this] {
        Table table;
        for (const BonusLauncherSettings& settings : waveBonuses) {
            table.Add(settings.waveNumber, settings);
        }
        return table;
    });
}

}  // namespace bonuses
