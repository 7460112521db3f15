/*
 * Runs a cast from taking a view to giving it back: set up, show, fly legs until the life time is
 * used up, hide, return. If no view can be had, the cast ends quietly.
 */
#include "Game/Casting/AutoTower/Spells/Moving/MovingSpell.h"

#include "Engine/Core/Time.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Spells/Moving/MovingSpellView.h"
#include "Game/Casting/AutoTower/Views/SpellViewProvider.h"

namespace casting {

engine::Routine MovingSpell::Cast() {
    const auto view =
        _spellViewProvider->CreateOrGet(Config()->id, GetSpawnTransform().Position(), SpellVariant())
            .Cast<MovingSpellView>();
    if (!view) {
        co_return;
    }
    SetupView(view);
    Attach(*view);
    PlaySound(boot::SpellAudioEvent::Cast);
    co_await view->Show();
    co_await Live(view, GetParams().lifeTime);
    Clear();
    co_await view->Hide();
    // Comes after Hide, so that a hit during the fade is still reported, and before the pool, so
    // that a reused view does not keep the old subscription.
    Detach(*view);
    view->ReturnToPool();
}

engine::Routine MovingSpell::Live(engine::Ref<MovingSpellView> view, float lifeTime) {
    engine::RoutineHandle leg;
    for (float elapsed = 0; elapsed <= lifeTime;) {
        elapsed += engine::Time::Delta();
        if (!leg.IsRunning()) {
            leg = view->Start(StartMove(view, _range, lifeTime - elapsed));
            // A leg that ended without waiting is already over here, so the loop goes on to the
            // frame wait instead of starting another in the same frame.
            if (leg.IsRunning()) {
                continue;  // the frame in which a leg starts counts twice
            }
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace casting
