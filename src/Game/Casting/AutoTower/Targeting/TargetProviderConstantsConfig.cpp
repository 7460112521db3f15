/*
 * Finds the targeting constants of a spell and returns them by value. The zeros given for an
 * unlisted spell make SmartTargetProvider skip its draw.
 */
#include "Game/Casting/AutoTower/Targeting/TargetProviderConstantsConfig.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"

namespace casting {

ENGINE_REGISTER(TargetProviderConstantsConfig)

SmartTargetProviderConstants TargetProviderConstantsConfig::GetConstants(boot::SpellId spellId) const {
    const auto* constants =
        engine::FindIf(configs, [&](const auto& entry) { return entry.spellId == spellId; });
    return constants ? *constants : SmartTargetProviderConstants{};
}

}  // namespace casting
