#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Render/Sprite.h"
#include "Game/Casting/AutoTower/CardParams/SpellParamId.h"

namespace casting {

struct SpellParamViewData {
    SpellParamId paramId{};
    engine::Sprite icon;
    std::string title;
    bool growIsGood = true;

    ENGINE_FIELDS(SpellParamViewData, paramId, icon, title, growIsGood)
};

/// The icon and the title under which a card shows each parameter.
class SpellParamsViewCollection final : public engine::Asset {
public:
    /// The default record for a parameter that has none.
    const SpellParamViewData& GetView(SpellParamId paramId) const;

private:
    SpellParamViewData defaultData;
    std::vector<SpellParamViewData> spellParamViews;

    ENGINE_FIELDS(SpellParamsViewCollection, defaultData, spellParamViews)
};

}  // namespace casting
