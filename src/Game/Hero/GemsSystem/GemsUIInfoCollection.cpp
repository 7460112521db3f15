/*
 * Picks the sprites for a gem's icon from lists and configs held as asset data. The form depends
 * on rarity alone, while the effect is chosen by kind, and for some kinds by element or spell.
 * Both list lookups fall back to the first entry, so each list needs at least one.
 */
#include "Game/Hero/GemsSystem/GemsUIInfoCollection.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Game/Battlefield/Damage/DamageTypeUIInfoCollection.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace hero {

using boot::GemType;

ENGINE_REGISTER(GemsUIInfoCollection)

engine::Sprite GemsUIInfoCollection::GetGemFormIcon(boot::RareType rarity) const {
    if (const auto* pair =
            engine::FindIf(formPairs, [&](const FormPair& form) { return form.rareType == rarity; })) {
        return pair->formSprite;
    }
    common::Logger::LogError(this, engine::Format("Form not found for {0} returning default", rarity));
    return engine::First(formPairs).formSprite;
}

engine::Sprite GemsUIInfoCollection::GetGemEffectIcon(const Gem& gem) const {
    // Leaving early gives such a gem an empty sprite without the error that the list lookup would
    // log.
    if (gem.Type() == GemType::Undefined) {
        return {};
    }
    if (gem.Type() == GemType::ElementDamage) {
        return GetDamageTypeSprite(gem);
    }
    // Only spell damage gems show their spell. A cooldown gem tied to a spell still gets the
    // sprite of its kind, as does a spell damage gem without a spell.
    if (gem.Type() == GemType::SpellDamage && gem.GetSpellId() != boot::SpellId::Undefined) {
        return spells->GetSpell(gem.GetSpellId())->gemEffectIconSprite;
    }
    return GetGemTypeSprite(gem.Type());
}

engine::Sprite GemsUIInfoCollection::GetDamageTypeSprite(const Gem& gem) const {
    return damageTypeConfig->GetDamageTypeInfo(gem.GetDamageType()).spriteForGems;
}

engine::Sprite GemsUIInfoCollection::GetGemTypeSprite(GemType kind) const {
    if (const auto* pair =
            engine::FindIf(gemTypeSpritePairs, [&](const auto& symbol) { return symbol.gemType == kind; })) {
        return pair->sprite;
    }
    common::Logger::LogError(this, engine::Format("Gem type not found for {0} returning default", kind));
    return engine::First(gemTypeSpritePairs).sprite;
}

}  // namespace hero
