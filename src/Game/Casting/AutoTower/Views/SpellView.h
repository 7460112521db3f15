#pragma once

#include "Game/Casting/AutoTower/Spells/HitInfo.h"
#include "Game/Casting/AutoTower/Views/SpellViewSizeController.h"
#include "Game/Common/Pools/PoolObject.h"

namespace battlefield {
class DamageEffect;
enum class VfxEffectVariant;
}  // namespace battlefield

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

protected:
    /// From a unit's feet to where a hit on it shows.
    static constexpr engine::Vec3 ChestOffset{0, 1, 0};

    /// Plays a pooled hit visual there. False, logged, when it cannot be had.
    bool ShowHit(battlefield::VfxEffectVariant variant, engine::Vec3 position);

private:
    engine::Ref<SpellViewSizeController> sizeController;

    ENGINE_FIELDS(SpellView, sizeController, flyStartedEvent)
};

}  // namespace casting
