/*
 * Creates the one component that hosts free routines when it is first needed, and starts each
 * given routine on it.
 */
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"

#include "Engine/Assets/Register.h"

namespace boot {

ENGINE_REGISTER(CoroutineHandler)

CoroutineHandler& CoroutineHandler::Host() {
    if (!Instance()) {
        engine::SceneObject::Create("CoroutineHandler")->Add<CoroutineHandler>();
    }
    return *Instance();
}

engine::RoutineHandle CoroutineHandler::StartRoutine(engine::Routine routine) {
    return Host().Start(std::move(routine));
}

}  // namespace boot
