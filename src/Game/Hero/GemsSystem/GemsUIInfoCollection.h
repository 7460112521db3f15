#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Render/Sprite.h"
#include "Game/Hero/GemsSystem/Gem.h"

namespace battlefield {
class DamageTypeUIInfoCollection;
}

namespace casting {
class SpellCollectionConfig;
}

namespace hero {

/// The pictures that make up a gem: a cut for each rarity and a symbol for each effect. A rarity or kind that
/// is not listed is logged and gets the first entry.
class GemsUIInfoCollection final : public engine::Asset {
public:
    struct FormPair {
        boot::RareType rareType{};
        engine::Sprite formSprite;

        ENGINE_FIELDS(FormPair, rareType, formSprite)
    };

    struct GemTypeSpritePair {
        boot::GemType gemType{};
        engine::Sprite sprite;

        ENGINE_FIELDS(GemTypeSpritePair, gemType, sprite)
    };

    engine::Sprite GetGemFormIcon(boot::RareType rarity) const;
    /// That of the gem's element or spell if it boosts one, or else that of its kind.
    engine::Sprite GetGemEffectIcon(const Gem& gem) const;
    engine::Sprite GetDamageTypeSprite(const Gem& gem) const;
    engine::Sprite GetGemTypeSprite(boot::GemType kind) const;

    engine::Ref<battlefield::DamageTypeUIInfoCollection> damageTypeConfig;
    engine::Ref<casting::SpellCollectionConfig> spells;
    std::vector<FormPair> formPairs;
    std::vector<GemTypeSpritePair> gemTypeSpritePairs;

    ENGINE_FIELDS(GemsUIInfoCollection, damageTypeConfig, spells, formPairs, gemTypeSpritePairs)
};

}  // namespace hero
