#pragma once

#include <memory>

#include "Game/Legacy/Interactions/PointerDetector.h"
#include "Game/Legacy/Spells/BaseSpell.h"

namespace battlefield {
class IDamageProvider;
}

namespace legacy {

/// The base of the spells that are cast where the finger lands. Several casts may run at once.
class TapSpell : public BaseSpell, public IPointerListener {
public:
    TapSpell(const SpellSetup& setup, engine::Ref<PointerDetector> pointerDetector,
             std::shared_ptr<battlefield::IDamageProvider> damageProvider);

    void OnPointerDown(const ui::PointerEvent& event) final;
    /// Casts under way run on.
    void Clear() final;

protected:
    virtual engine::Routine Cast(engine::Vec3 position) = 0;

    const std::shared_ptr<battlefield::IDamageProvider> _damageProvider;

private:
    engine::Ref<PointerDetector> _pointerDetector;
};

}  // namespace legacy
