/*
 * Loops without end through a script of animator parameters and sends each to all child rigs.
 * Enemies and mage share the script, so some steps set a name for each, and Set skips rigs that
 * lack it.
 */
#include "Game/DevelopmentTools/Scenes/RigGallery.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Register.h"

namespace devtools {

ENGINE_REGISTER(RigGallery)

void RigGallery::WhenEnabled() {
    Start(Show());
}

engine::Routine RigGallery::Show() {
    while (true) {
        Set("SpawnStartPosition");
        co_await engine::Seconds(stepSeconds);
        Set("Move");
        Set("Spawn");
        co_await engine::Seconds(stepSeconds);
        for (const float cast : {0.f, 1.f}) {
            // Set before the trigger, so that the attack starts with the right index.
            Set("RandomAttackIndex", cast);
            Set("Attack");
            co_await engine::Seconds(stepSeconds);
        }
        Set("GetDamage");
        Set("Win");
        co_await engine::Seconds(stepSeconds);
        Set("Death");
        Set("Lose");
        co_await engine::Seconds(stepSeconds);
        // Switches the rigs off and on, to bring them back from death for the next round.
        Revive();
    }
}

void RigGallery::Set(std::string_view parameter, float value) {
    for (const auto& rig : Owner().Children()) {
        const auto animator = rig->Get<engine::Animator>();
        if (animator->HasParameter(parameter)) {
            animator->SetFloat(parameter, value);
        }
    }
}

void RigGallery::Revive() {
    for (const auto& rig : Owner().Children()) {
        rig->SetActive(false);
        rig->SetActive(true);
    }
}

}  // namespace devtools
