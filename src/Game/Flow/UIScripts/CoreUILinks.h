#pragma once

#include "Engine/Scene/Component.h"

namespace flow {

class CoreGUI;
class LevelStartUIAnimation;

/// Hands the pieces of the match screen to the start-up steps.
class CoreUILinks final : public engine::Component {
public:
    engine::Ref<flow::LevelStartUIAnimation> LevelStartUIAnimation() const { return levelStartUIAnimation; }
    engine::Ref<flow::CoreGUI> CoreGUI() const { return coreGUI; }

private:
    engine::Ref<flow::LevelStartUIAnimation> levelStartUIAnimation;
    engine::Ref<flow::CoreGUI> coreGUI;

    ENGINE_FIELDS(CoreUILinks, levelStartUIAnimation, coreGUI)
};

}  // namespace flow
