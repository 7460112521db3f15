#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Bonuses/Kinds/Bonus.h"

namespace casting {
class AutoCaster;
class ModuleFactory;
class SpellCollectionConfig;
}  // namespace casting

namespace bonuses {

class BonusConfig;

/// Makes bonuses that act on this match, once its level view stands. A failure is logged and gives null.
class BonusFactory final : public engine::Component {
public:
    BonusPtr CreateBonus(engine::Ref<BonusConfig> bonusConfig) const;
    /// A record has no pictures, so only the spell kinds get any.
    BonusPtr CreateBonus(const std::shared_ptr<BonusData>& bonusData) const;

private:
    BonusPtr Create(const BonusData* bonusData, const BonusPictures& pictures,
                    std::string_view parameter) const;

    engine::Ref<casting::SpellCollectionConfig> spellCollectionConfig;
    engine::Ref<casting::AutoCaster> autoCaster;
    engine::Ref<casting::ModuleFactory> moduleFactory;

    ENGINE_FIELDS(BonusFactory, spellCollectionConfig, autoCaster, moduleFactory)
};

}  // namespace bonuses
