/*
 * Gives read access to three upgrade levels in the saved record and lets callers raise them one
 * step at a time. It offers no way to lower a level or set it directly.
 */
#pragma once

#include "Game/Boot/GameData/Models/RecordModel.h"
#include "Game/Boot/GameData/Records/TowerMetaProgressData.h"

namespace boot {

/// The levels of the castle tower's three permanent upgrades.
class TowerMetaProgressModel final : public RecordModel<TowerMetaProgressData> {
public:
    using RecordModel::RecordModel;

    int TowerAttackSpeedLevel() const { return _data.TowerAttackSpeedLevel; }
    int TowerDamageLevel() const { return _data.TowerDamageLevel; }
    int TowerRadiusLevel() const { return _data.TowerRadiusLevel; }

    void AddTowerAttackSpeedLevel();
    void AddTowerDamageLevel();
    void AddTowerRadiusLevel();
};

}  // namespace boot
