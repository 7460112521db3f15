#include "Game/Boot/GameData/Storage/CoroutineHandler.h"

#include "Engine/Assets/Register.h"

namespace boot {

ENGINE_REGISTER(CoroutineHandler)

engine::RoutineHandle CoroutineHandler::StartRoutine(engine::Routine routine) {
    if (!Instance()) {
        engine::SceneObject::Create("CoroutineHandler")->Add<CoroutineHandler>();
    }
    return Instance()->Start(std::move(routine));
}

}  // namespace boot
