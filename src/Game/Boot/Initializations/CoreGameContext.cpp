#include "Game/Boot/Initializations/CoreGameContext.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/GameState.h"

namespace boot {

ENGINE_REGISTER(CoreGameContext)

CoreGameContext::CoreGameContext() : _gameState(std::make_shared<boot::GameState>()) {}

void CoreGameContext::WhenDestroyed() {
    _gameState->TimeScaleStateHolder.ResetToDefault();
}

}  // namespace boot
