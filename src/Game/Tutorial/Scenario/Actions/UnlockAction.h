#pragma once

#include "Engine/Routines/Routine.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"
#include "Game/Tutorial/Scenario/ConfiguredAction.h"

namespace flow {
class UnlockHandler;
}

namespace tutorial {

class UnlockActionConfig final : public ScenarioActionConfig {
public:
    boot::UnlockItemType item{};
    bool enableAnimation = true;

    ENGINE_FIELDS(UnlockActionConfig, item, enableAnimation)
};

/// The step that opens a feature whatever the player's level, and waits for its popup if it has one.
class UnlockAction final : public ConfiguredAction<UnlockActionConfig> {
public:
    UnlockAction(const UnlockActionConfig& config, int index, engine::Ref<flow::UnlockHandler> unlockHandler)
        : ConfiguredAction(config, index), _unlockHandler(unlockHandler) {}

    void Launch() override;
    void Release() override;

private:
    engine::Routine Unlock();
    void OnUnlocked(boot::UnlockItemType item);

    engine::Ref<flow::UnlockHandler> _unlockHandler;
    bool _isComplete = false;
};

}  // namespace tutorial
