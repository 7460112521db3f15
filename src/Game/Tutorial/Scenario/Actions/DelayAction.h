#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Tutorial/Scenario/ConfiguredAction.h"

namespace tutorial {

class DelayActionConfig final : public ScenarioActionConfig {
public:
    float seconds = 0;  // of real time
    bool lockInteractions = false;

    ENGINE_FIELDS(DelayActionConfig, seconds, lockInteractions)
};

/// Holds the unseen sheet that swallows all touches during a delay.
class DelayActionController final : public engine::Component {
public:
    void ShowHover(bool isShown);

private:
    engine::Ref<engine::SceneObject> invisibleHover;

    ENGINE_FIELDS(DelayActionController, invisibleHover)
};

/// The step that lets real time pass, so it also ends while the battle is paused.
class DelayAction final : public ConfiguredAction<DelayActionConfig> {
public:
    DelayAction(const DelayActionConfig& config, int index, engine::Ref<DelayActionController> controller)
        : ConfiguredAction(config, index), _controller(controller) {}

    void Launch() override;
    void Release() override { ForceCancel(); }
    void ForceCancel() override;

private:
    engine::Routine Wait();
    void Unlock();

    engine::Ref<DelayActionController> _controller;
    engine::RoutineHandle _waiting;
    bool _holdsLock = false;
};

}  // namespace tutorial
