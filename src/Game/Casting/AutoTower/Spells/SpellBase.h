#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Routines/Routine.h"
#include "Game/Boot/Audio/AudioEvents.h"
#include "Game/Casting/AutoTower/Spells/HitInfo.h"
#include "Game/Casting/AutoTower/Spells/SpellParams.h"
#include "Game/Casting/Spells/SpellVariant.h"

namespace battlefield {
class DistanceDamageConfig;
class IDamageProvider;
}  // namespace battlefield

namespace casting {

class ITarget;
class SpellConfig;
class SpellView;
class TowerView;

/// A spell of the match: it holds its numbers, casts its views and reports every hit. Its tower decides when.
class SpellBase : public engine::Object {
public:
    explicit SpellBase(engine::Ref<SpellConfig> config) : _config(config) {}

    const engine::Ref<SpellConfig>& Config() const { return _config; }

    /// The same object every time; bonuses change it in place.
    virtual SpellParams& GetParams() = 0;

    /// The extra size and the look of the views, which the tower sets at each cast.
    float ViewSizePercents() const { return _viewSizePercents; }
    casting::SpellVariant SpellVariant() const { return _spellVariant; }
    void SetViewSize(float viewSizePercents) { _viewSizePercents = viewSizePercents; }
    void SetViewVariant(casting::SpellVariant variant) { _spellVariant = variant; }

    /// Silent in a scene without sound.
    void PlaySound(boot::SpellAudioEvent audioEvent, bool loop = false) const;
    void StopSound(boot::SpellAudioEvent audioEvent, float fadeOutSeconds) const;

    void FireHit(const HitInfo& hitInfo) { OnHit.Raise(hitInfo); }

    engine::Event<const HitInfo&> OnHit;

protected:
    /// Sizes the view of a cast, and makes its hits the spell's until `Detach`.
    void Attach(SpellView& view);
    void Detach(SpellView& view);

    /// Deals damage that changes with the distance from where the mage stands now.
    static std::shared_ptr<battlefield::IDamageProvider> CreateDamageProvider(
        const TowerView& towerView, engine::Ref<battlefield::DistanceDamageConfig> damageConfig);

private:
    void OnSpellHit(SpellView& view, const HitInfo& hitInfo);

    engine::Ref<SpellConfig> _config;
    float _viewSizePercents = 0;
    casting::SpellVariant _spellVariant{};
};

/// A spell that is cast at one enemy.
class TargetSpell : public SpellBase {
public:
    using SpellBase::SpellBase;

    /// Ends when the hit is done; until then the tower counts its damage as predicted.
    virtual engine::Routine Cast(engine::Ref<ITarget> toTarget) = 0;
};

/// A spell that is cast along a ray.
class DirectionSpell : public SpellBase {
public:
    using SpellBase::SpellBase;

    virtual engine::Routine Cast(engine::Vec3 direction) = 0;

    /// Where the next ray begins; asked anew for each.
    virtual engine::Vec3 GetStartPosition() = 0;
};

}  // namespace casting
