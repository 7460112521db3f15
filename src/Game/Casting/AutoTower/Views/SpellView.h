#pragma once

#include "Game/Casting/AutoTower/Spells/HitInfo.h"
#include "Game/Casting/AutoTower/Views/SpellViewSizeController.h"
#include "Game/Common/Pools/PoolObject.h"

namespace battlefield {
class DamageEffect;
}

namespace casting {

/// The base of the pooled objects through which a cast shows itself and reports back to its spell.
class SpellView : public common::PoolObject {
public:
    SpellViewSizeController& SizeController() const { return *sizeController; }

    void FireHit(const HitInfo& hitInfo) { hitEvent.Raise(*this, hitInfo); }
    void FireMiss(engine::Vec3 position) { missEvent.Raise(*this, position); }

    /// Subscribe this to a damage effect's hit event, and each of its ticks becomes a hit of this view.
    void OnEffectHit(engine::Ref<battlefield::DamageEffect> effect, int damage,
                     battlefield::DamageType damageType, const std::vector<ModuleType>& launchDeniedModules);

    engine::Event<> flyStartedEvent;
    engine::Event<SpellView&, engine::Vec3> missEvent;
    /// A spell listens for the length of one cast.
    engine::Event<SpellView&, const HitInfo&> hitEvent;

private:
    engine::Ref<SpellViewSizeController> sizeController;

    ENGINE_FIELDS(SpellView, sizeController, flyStartedEvent)
};

}  // namespace casting
