#pragma once

#include "Engine/Core/Ref.h"

namespace casting {
class SpellConfig;
}

namespace legacy {

/// A spell that the player casts by hand.
class ISpell {
public:
    virtual ~ISpell() = default;

    virtual engine::Ref<casting::SpellConfig> SpellConfig() const = 0;
    virtual bool IsActive() const = 0;
    virtual void SetActivate(bool isActive) = 0;
    virtual void OnDeselect() = 0;
    virtual void Clear() = 0;
    virtual int GetProgressionLevel() const = 0;
    virtual float CalculateDamage(float baseDamage) const = 0;
};

/// Hears of the casts of such spells.
class ISpellListener {
public:
    virtual ~ISpellListener() = default;

    virtual void OnCastBegin(ISpell& spell) = 0;
    virtual void OnCastComplete(ISpell& spell) = 0;
};

}  // namespace legacy
