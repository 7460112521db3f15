#pragma once

#include "Engine/Assets/Fields.h"
#include "Game/Boot/GameData/Records/UpdatableData.h"

namespace boot {

/// The saved record of the castle tower's permanent upgrades: the level bought on each ladder, from 0.
struct TowerMetaProgressData final : SavedRecord<TowerMetaProgressData> {
    static constexpr const char* Key = "tower_progress_data";

    int TowerAttackSpeedLevel = 0;
    int TowerDamageLevel = 0;
    int TowerRadiusLevel = 0;

    ENGINE_FIELDS(TowerMetaProgressData, TowerAttackSpeedLevel, TowerDamageLevel, TowerRadiusLevel)
};

}  // namespace boot
