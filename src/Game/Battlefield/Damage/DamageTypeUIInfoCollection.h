#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Render/Sprite.h"
#include "Game/Battlefield/Damage/DamageType.h"

namespace battlefield {

struct DamageInfoPair {
    std::string title;
    DamageType damageType = DamageType::Default;
    engine::Sprite sprite;
    engine::Sprite spriteForGems;
    engine::Sprite spriteSpellDetails;

    ENGINE_FIELDS(DamageInfoPair, title, damageType, sprite, spriteForGems, spriteSpellDetails)
};

/// The names and icons of the elements. One that is not listed is logged and gets the first entry.
class DamageTypeUIInfoCollection final : public engine::Asset {
public:
    const DamageInfoPair& GetDamageTypeInfo(DamageType damageType) const;
    engine::Sprite GetDamageTypeSprite(DamageType damageType) const {
        return GetDamageTypeInfo(damageType).sprite;
    }

    std::vector<DamageInfoPair> damagePairs;

    ENGINE_FIELDS(DamageTypeUIInfoCollection, damagePairs)
};

}  // namespace battlefield
