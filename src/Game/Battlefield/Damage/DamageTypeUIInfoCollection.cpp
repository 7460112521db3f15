/*
 * Finds an element's title and sprites by searching the asset's list in order, so the first entry
 * wins if an element appears twice.
 */
#include "Game/Battlefield/Damage/DamageTypeUIInfoCollection.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {

ENGINE_REGISTER(DamageTypeUIInfoCollection)

const DamageInfoPair& DamageTypeUIInfoCollection::GetDamageTypeInfo(DamageType damageType) const {
    if (const auto* info =
            engine::FindIf(damagePairs, [&](const auto& pair) { return pair.damageType == damageType; })) {
        return *info;
    }
    common::Logger::LogError(
        this, "Damage type not found for " + engine::EnumName(damageType) + " returning default");
    // Needs at least one entry, and returns the first whatever its element is.
    return engine::First(damagePairs);
}

}  // namespace battlefield
