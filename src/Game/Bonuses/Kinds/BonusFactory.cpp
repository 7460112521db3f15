/*
 * Turns a config or a plain record into a bonus object that can act on the running match. Both
 * public overloads work inside a guard and meet in Create, which tests the real type of the record
 * and gives the matching class the parts of the match that it will change. Those parts come from
 * the match context or from the factory's own links, so they must be in place before a bonus is
 * made.
 */
#include "Game/Bonuses/Kinds/BonusFactory.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Bonuses/Configs/BonusConfig.h"
#include "Game/Bonuses/Kinds/CastleBonuses.h"
#include "Game/Bonuses/Kinds/DamageBonuses.h"
#include "Game/Bonuses/Kinds/UnlockSpellBonus.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Casting/AutoTower/Modules/ModuleFactory.h"

namespace bonuses {

ENGINE_REGISTER(BonusFactory)

BonusPtr BonusFactory::CreateBonus(engine::Ref<BonusConfig> bonusConfig) const {
    return engine::GuardedOr(nullptr, [&] {
        // Only a config with a custom frame brings pictures; for the others this link is empty and
        // so are both pictures.
        const engine::Ref<CustomFrameBonusConfig> framed = bonusConfig.As<CustomFrameBonusConfig>();
        const std::shared_ptr<BonusData> data = bonusConfig ? bonusConfig->GetBonusData() : nullptr;
        return Create(data.get(), framed ? BonusPictures{framed->icon, framed->frame} : BonusPictures(),
                      "bonusConfig");
    });
}

BonusPtr BonusFactory::CreateBonus(const std::shared_ptr<BonusData>& bonusData) const {
    return engine::GuardedOr(nullptr, [&] { return Create(bonusData.get(), {}, "bonusData"); });
}

// A null record fails each cast, just like a record of an unknown kind, so both end at the throw,
// which the guards of the callers turn into null. The record classes are final, so at most one
// test matches and their order is free. A new kind of record needs its own branch here.
BonusPtr BonusFactory::Create(const BonusData* bonusData, const BonusPictures& pictures,
                              std::string_view parameter) const {
    const engine::Ref<boot::CoreGameContext> context = boot::CoreGameContext::Instance();
    if (const auto* data = dynamic_cast<const HealthBonusData*>(bonusData)) {
        return std::make_shared<HealthBonus>(*data, pictures, context->LevelViewLinks()->CastleHealth());
    }
    if (const auto* data = dynamic_cast<const TowerResistanceBonusData*>(bonusData)) {
        return std::make_shared<TowerResistanceBonus>(*data, pictures,
                                                      context->LevelViewLinks()->CastleHealth());
    }
    if (const auto* data = dynamic_cast<const TowerVampireBonusData*>(bonusData)) {
        return std::make_shared<TowerVampireBonus>(*data, pictures);
    }
    if (const auto* data = dynamic_cast<const ElementBonusData*>(bonusData)) {
        return std::make_shared<ElementBonus>(*data, pictures, context->DamageHolder());
    }
    if (const auto* data = dynamic_cast<const EnemyDamageBonusData*>(bonusData)) {
        return std::make_shared<EnemyDamageBonus>(*data, pictures, context->DamageHolder());
    }
    if (const auto* data = dynamic_cast<const AdditionalDamageToBossData*>(bonusData)) {
        // This bonus gets the whole context, because it looks up the game state only when it is
        // applied.
        return std::make_shared<AdditionalDamageToBossBonus>(*data, pictures, context);
    }
    // The pictures are not passed on for the spell kinds, which take their card picture from the
    // spell's config.
    if (const auto* data = dynamic_cast<const SpellBonusData*>(bonusData)) {
        return std::make_shared<SpellBonus>(*data, spellCollectionConfig->GetSpell(data->SpellId), autoCaster,
                                            moduleFactory);
    }
    if (const auto* data = dynamic_cast<const UnlockSpellBonusData*>(bonusData)) {
        return std::make_shared<UnlockSpellBonus>(*data, spellCollectionConfig->GetSpell(data->SpellId),
                                                  autoCaster);
    }
    throw engine::ArgumentOutOfRangeError(parameter);
}

}  // namespace bonuses
