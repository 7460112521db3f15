/*
 * Finds the icon and title of a parameter by searching the authored records, with one shared
 * record as the fallback.
 */
#include "Game/Casting/AutoTower/CardParams/SpellParamsViewCollection.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"

namespace casting {

ENGINE_REGISTER(SpellParamsViewCollection)

const SpellParamViewData& SpellParamsViewCollection::GetView(SpellParamId paramId) const {
    const auto* view =
        engine::FindIf(spellParamViews, [&](const auto& data) { return data.paramId == paramId; });
    // Refers into this asset, not to a copy.
    return view ? *view : defaultData;
}

}  // namespace casting
