/*
 * Raises one tower upgrade level by a single step per call, stopping at the limit of int;
 * ApplyChanges must follow to save it.
 */
#include "Game/Boot/GameData/Models/TowerMetaProgressModel.h"

#include "Game/Boot/GameData/Models/StoredValues.h"

namespace boot {

void TowerMetaProgressModel::AddTowerAttackSpeedLevel() {
    Increase(_data.TowerAttackSpeedLevel);
}

void TowerMetaProgressModel::AddTowerDamageLevel() {
    Increase(_data.TowerDamageLevel);
}

void TowerMetaProgressModel::AddTowerRadiusLevel() {
    Increase(_data.TowerRadiusLevel);
}

}  // namespace boot
