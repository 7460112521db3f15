/*
 * Takes a view, hands it to a new IceBlockInstance that runs the whole cast, and passes its
 * completion on.
 */
#include "Game/Legacy/Spells/Variations/IceBlock.h"

#include "Game/Casting/AutoTower/Configs/SpellProgressions.h"
#include "Game/Legacy/Spells/Variations/IceBlockInstance.h"
#include "Game/Legacy/Spells/Views/IceBlockView.h"

namespace legacy {

engine::Routine IceBlock::Cast(engine::Vec3 position) {
    const auto row = _setup.progression.Cast<casting::IceBlockProgression>();
    const auto view = TakeView(position).Cast<IceBlockView>();
    if (!view) {
        co_return;
    }
    // The routine's frame owns the instance, which therefore lives until its Cast has finished.
    const auto instance = std::make_shared<IceBlockInstance>(view, row, _damageProvider);
    instance->CastCompleted.Subscribe(this, &IceBlock::OnCastInstanceCompleted);
    // The multiplier is a bonus on top of the base: 50 with 0.2 gives 60.
    const float fallDamage = static_cast<float>(row->fallDamage) * (1 + row->fallDamageMultiplier);
    co_await instance->Cast(position, engine::RoundToInt(CalculateDamage(fallDamage)),
                            CalculateDamage(row->damage));
}

}  // namespace legacy
