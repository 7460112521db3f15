// Plain result panels that show only the waves passed. A match itself ends on `StageClearView`.
#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Conditions/GameOverConditions.h"

namespace ui {
class Container;
class Text;
}  // namespace ui

namespace flow {

class WinView final : public engine::Component {
public:
    void ShowView(int totalWaves);

private:
    engine::Ref<ui::Container> uiContainer;
    engine::Ref<ui::Text> progressText;
    std::string progressTemplate = "{0}/{1}";

    ENGINE_FIELDS(WinView, uiContainer, progressText, progressTemplate)
};

class LoseView final : public engine::Component {
public:
    void ShowView(battlefield::GameOverReason reason, int wavesComplete, int totalWaves);

private:
    engine::Ref<ui::Container> uiContainer;
    engine::Ref<ui::Text> progressText;
    engine::Ref<ui::Text> reasonText;
    std::string progressTemplate = "{0}/{1}";

    ENGINE_FIELDS(LoseView, uiContainer, progressText, reasonText, progressTemplate)
};

}  // namespace flow
