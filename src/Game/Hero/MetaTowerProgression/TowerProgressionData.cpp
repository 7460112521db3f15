#include "Game/Hero/MetaTowerProgression/TowerProgressionData.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Errors.h"

namespace hero {

ENGINE_REGISTER(TowerProgressionData)
ENGINE_REGISTER(TowerProgressionDataHolder)
ENGINE_REGISTER(TowerProgressionViewData)

const TowerProgressionData::FloatProgressionParameter& TowerProgressionData::GetFloatProgression(
    TowerProgressionParameterType param, int level, bool& wasProgression) const {
    switch (param) {
        case TowerProgressionParameterType::AttackSpeed:
            return GetAttackSpeedProgression(level, wasProgression);
        case TowerProgressionParameterType::Damage:
            return GetDamageProgression(level, wasProgression);
        case TowerProgressionParameterType::Radius:
            return GetRadiusProgression(level, wasProgression);
    }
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
