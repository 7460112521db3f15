#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Game/Tutorial/Scenario/ConfiguredAction.h"

namespace tutorial {

class MascotView;

class MascotActionConfig final : public ScenarioActionConfig {
public:
    std::string title;
    engine::Sprite sprite;  // without one, neither picture nor title is shown
    std::vector<std::string> messages;

    ENGINE_FIELDS(MascotActionConfig, title, sprite, messages)
};

/// Decides whether the mascot's messages cannot be skipped at once. The answer is the opposite of its input.
class MascotForceTimerController {
public:
    explicit MascotForceTimerController(bool needForceTimer)
        : _hasCurrentQuestRestarts([=] { return needForceTimer; }) {}
    explicit MascotForceTimerController(std::function<bool()> hasCurrentQuestRestarts)
        : _hasCurrentQuestRestarts(std::move(hasCurrentQuestRestarts)) {}

    bool NeedForceTimer() const { return !_hasCurrentQuestRestarts(); }

private:
    std::function<bool()> _hasCurrentQuestRestarts;
};

/// The step in which the mascot speaks. It starts with the first message and completes after the last.
class MascotAction final : public ConfiguredAction<MascotActionConfig> {
public:
    MascotAction(const MascotActionConfig& config, int index,
                 std::optional<MascotForceTimerController> forceTimerController,
                 engine::Ref<MascotView> view);

    void Launch() override;
    void Release() override;
    void ForceCancel() override;

private:
    void Finish();

    std::optional<MascotForceTimerController> _forceTimerController;
    engine::Ref<MascotView> _view;
};

}  // namespace tutorial
