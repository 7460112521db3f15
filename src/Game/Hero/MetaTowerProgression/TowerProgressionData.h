#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Format.h"
#include "Engine/Render/Sprite.h"

namespace hero {

enum class TowerProgressionParameterType { AttackSpeed = 0, Damage = 1, Radius = 2 };
ENGINE_ENUM(TowerProgressionParameterType, AttackSpeed, Damage, Radius)

/// The ladders of the tower's three upgrades. The row at index n is level n.
class TowerProgressionData final : public engine::Asset {
public:
    template <class T>
    struct ParamProgression {
        std::string GetFloatTextValue() const { return engine::Format("{0}", Value); }

        int Price = 0;  // the gold that reaching this level costs
        T Value{};

        ENGINE_FIELDS(ParamProgression, Price, Value)
    };
    using FloatProgressionParameter = ParamProgression<float>;

    /// Past the end of the ladder this gives its last row, and `wasLevel` is false.
    template <class T>
    static const T& GetProgression(const std::vector<T>& progression, int level, bool& wasLevel) {
        wasLevel = level < engine::Count(progression);
        return wasLevel ? engine::At(progression, level) : engine::Last(progression);
    }

    const FloatProgressionParameter& GetFloatProgression(TowerProgressionParameterType param, int level,
                                                         bool& wasProgression) const;
    /// The level of the ladder's last row; 0 for a ladder without rows.
    int GetTopLevel(TowerProgressionParameterType param) const;
    const FloatProgressionParameter& GetAttackSpeedProgression(int level, bool& wasLevelInProgression) const {
        return GetProgression(attackSpeedProgression, level, wasLevelInProgression);
    }
    const FloatProgressionParameter& GetDamageProgression(int level, bool& wasLevelInProgression) const {
        return GetProgression(damageProgression, level, wasLevelInProgression);
    }
    const FloatProgressionParameter& GetRadiusProgression(int level, bool& wasLevelInProgression) const {
        return GetProgression(radiusProgression, level, wasLevelInProgression);
    }

private:
    const std::vector<FloatProgressionParameter>& GetLadder(TowerProgressionParameterType param) const;

    std::vector<FloatProgressionParameter> attackSpeedProgression;
    std::vector<FloatProgressionParameter> damageProgression;
    std::vector<FloatProgressionParameter> radiusProgression;

    ENGINE_FIELDS(TowerProgressionData, attackSpeedProgression, damageProgression, radiusProgression)
};

/// Names the ladders that are in use. The castle's own are at `Path`: there `Value` is the percent that a
/// level adds to every spell of the castle (10 is +10 %, so a screen's format reads "+{0}%"), and level 0
/// adds 0. The old tower's holder in its developer scene gives its plain numbers instead.
class TowerProgressionDataHolder final : public engine::Asset {
public:
    static constexpr const char* Path = "configs/hero/TowerProgression.json";

    const TowerProgressionData& Data() const { return *data; }

private:
    engine::Ref<TowerProgressionData> data;

    ENGINE_FIELDS(TowerProgressionDataHolder, data)
};

struct TowerProgressionParameter {
    TowerProgressionParameterType paramType{};
    std::string title;
    std::string valueFormat;  // {0} is the value
    engine::Sprite icon;

    ENGINE_FIELDS(TowerProgressionParameter, paramType, title, valueFormat, icon)
};

/// How the three upgrades are named and pictured.
class TowerProgressionViewData final : public engine::Asset {
public:
    const TowerProgressionParameter& GetViewData(TowerProgressionParameterType param) const;

private:
    TowerProgressionParameter attackSpeedParam;
    TowerProgressionParameter damageParam;
    TowerProgressionParameter radiusParam;

    ENGINE_FIELDS(TowerProgressionViewData, attackSpeedParam, damageParam, radiusParam)
};

}  // namespace hero
