/*
 * Turns the player's three tower levels into percent bonuses for a match by reading each level's
 * row on its ladder. Without player data, or after an error inside the guarded block, the result
 * is a default `TowerUpgrades`.
 */
#include "Game/Hero/MetaTowerProgression/TowerUpgradeCalculator.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionData.h"

namespace hero {

battlefield::TowerUpgrades TowerUpgradeCalculator::Calculate() {
    const boot::GameDataService& data = boot::GameDataService::Instance();
    if (!data.IsInitialized()) {
        return {};
    }
    return engine::GuardedOr(battlefield::TowerUpgrades{}, [&] {
        const TowerProgressionData& ladders =
            engine::LoadAsset<TowerProgressionDataHolder>(TowerProgressionDataHolder::Path)->Data();
        const boot::TowerMetaProgressModel& levels = data.TowerMetaProgress();
        // Required by the lookups but not read: a level past the end keeps the last row's bonus.
        // On a ladder of 5 rows, level 7 gives the value of level 4.
        bool isOnLadder = false;
        return battlefield::TowerUpgrades{
            .attackSpeedPercents =
                ladders.GetAttackSpeedProgression(levels.TowerAttackSpeedLevel(), isOnLadder).Value,
            .damagePercents = ladders.GetDamageProgression(levels.TowerDamageLevel(), isOnLadder).Value,
            .radiusPercents = ladders.GetRadiusProgression(levels.TowerRadiusLevel(), isOnLadder).Value};
    });
}

}  // namespace hero
