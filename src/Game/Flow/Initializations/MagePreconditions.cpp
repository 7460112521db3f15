/*
 * Places the mage and then plays his entrance, as two start-up steps that act on the same
 * animation, reached through the core game context. The first completes at once, the second only
 * after its wait.
 */
#include "Game/Flow/Initializations/MagePreconditions.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Bonuses/MageEntrance/MageSpawnAnimation.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace flow {
namespace {

bonuses::MageSpawnAnimation& Entrance() {
    return *boot::CoreGameContext::Instance()->LevelViewLinks()->MageSpawnAnimation();
}

}  // namespace

ENGINE_REGISTER(MagePreSpawnAnimationPrecondition)
ENGINE_REGISTER(MageSpawnAnimationPrecondition)

engine::Routine MagePreSpawnAnimationPrecondition::Setup() {
    Entrance().SetUpOnstartPosition();
    Complete();
    co_return;
}

engine::Routine MageSpawnAnimationPrecondition::Setup() {
    const std::optional<engine::RoutineHandle> entrance = Entrance().StartMageSpawnAnimation();
    // The flag wins over the handle: at the default 0.1 seconds the step ends then, even while the
    // entrance plays on.
    if (dontWaitFullAnimation) {
        co_await engine::Seconds(waitSeconds);
    } else if (entrance) {
        co_await *entrance;
    } else {
        co_await engine::NextFrame{};
    }
    Complete();
}

}  // namespace flow
