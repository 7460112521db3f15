#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Game/Legacy/Spells/ISpell.h"

namespace casting {
class SpellProgression;
class SpellView;
class SpellViewProvider;
}  // namespace casting

namespace engine {
class Component;
}

namespace legacy {

/// What every player-cast spell is made from.
struct SpellSetup {
    engine::Ref<engine::Component> host;  // runs the spell's routines
    engine::Ref<casting::SpellViewProvider> spellViewProvider;
    engine::Ref<casting::SpellConfig> spellConfig;
    engine::Ref<casting::SpellProgression> progression;
    engine::Ref<ISpellListener> listener;
};

/// The base of the spells that the player casts by touching the field, which they ignore until armed.
class BaseSpell : public engine::Object, public ISpell {
public:
    engine::Ref<casting::SpellConfig> SpellConfig() const final { return _setup.spellConfig; }
    /// Whether it is armed.
    bool IsActive() const final { return _isActive; }
    bool IsCastStarted() const { return _isCastStarted; }

    void SetActivate(bool isActive) final;
    void OnDeselect() override {}
    int GetProgressionLevel() const final;
    float CalculateDamage(float baseDamage) const final { return baseDamage; }

protected:
    explicit BaseSpell(const SpellSetup& setup) : _setup(setup) {}

    virtual void OnSetActiveChanged(bool /*isActive*/) {}
    void FireCastBegin();
    void FireCastComplete();
    /// The spell's pooled view, upright at that point. An empty link, logged, when it has none.
    engine::Ref<casting::SpellView> TakeView(engine::Vec3 position) const;

    const SpellSetup _setup;
    bool _isCastStarted = false;

private:
    bool _isActive = false;
};

}  // namespace legacy
