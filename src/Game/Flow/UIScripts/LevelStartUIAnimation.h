#pragma once

#include "Engine/Scene/Component.h"

namespace boot {
class StageConfig;
}  // namespace boot

namespace ui {
class Container;
}  // namespace ui

namespace flow {

class CoreStageInfo;

/// Shows the stage's title for a moment as the match begins.
class LevelStartUIAnimation final : public engine::Component {
public:
    engine::RoutineHandle StartAnimation(engine::Ref<boot::StageConfig> stageConfig);

private:
    engine::Routine Animate(engine::Ref<boot::StageConfig> stageConfig);

    engine::Ref<ui::Container> uiContainer;
    engine::Ref<CoreStageInfo> coreStageInfo;
    float beforeHideDelay = 0.3f;
    float beforeStartDelay = 0.8f;

    ENGINE_FIELDS(LevelStartUIAnimation, uiContainer, coreStageInfo, beforeHideDelay, beforeStartDelay)
};

}  // namespace flow
