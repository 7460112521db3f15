/*
 * Picks the ladder or the view data that belongs to an upgrade type. Both lookups are switches
 * that return references into the asset, so nothing is copied and the asset must outlive the
 * result. A type outside the enum ends in an exception instead of a wrong row.
 */
#include "Game/Hero/MetaTowerProgression/TowerProgressionData.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Errors.h"

namespace hero {

ENGINE_REGISTER(TowerProgressionData)
ENGINE_REGISTER(TowerProgressionDataHolder)
ENGINE_REGISTER(TowerProgressionViewData)

const TowerProgressionData::FloatProgressionParameter& TowerProgressionData::GetFloatProgression(
    TowerProgressionParameterType param, int level, bool& wasProgression) const {
    return GetProgression(GetLadder(param), level, wasProgression);
}

int TowerProgressionData::GetTopLevel(TowerProgressionParameterType param) const {
    // Level 0 has a row too, so a ladder of 5 rows tops out at level 4. Without rows the count
    // gives -1, which the maximum lifts to 0.
    return std::max(engine::Count(GetLadder(param)) - 1, 0);
}

const std::vector<TowerProgressionData::FloatProgressionParameter>& TowerProgressionData::GetLadder(
    TowerProgressionParameterType param) const {
    switch (param) {
        case TowerProgressionParameterType::AttackSpeed:
            return attackSpeedProgression;
        case TowerProgressionParameterType::Damage:
            return damageProgression;
        case TowerProgressionParameterType::Radius:
            return radiusProgression;
    }
    // Reached only by a value that is none of the three enumerators, such as a bad cast.
    throw engine::ArgumentOutOfRangeError("param");
}

const TowerProgressionParameter& TowerProgressionViewData::GetViewData(
    TowerProgressionParameterType param) const {
    switch (param) {
        case TowerProgressionParameterType::AttackSpeed:
            return attackSpeedParam;
        case TowerProgressionParameterType::Damage:
            return damageParam;
        case TowerProgressionParameterType::Radius:
            return radiusParam;
    }
    throw engine::ArgumentOutOfRangeError("param");
}

}  // namespace hero
