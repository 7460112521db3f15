#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace boot {
class StageConfig;
}  // namespace boot
namespace ui {
class Text;
}  // namespace ui

namespace flow {

/// Shows a stage's number and title.
class StageLabelNumUI final : public engine::Component {
public:
    void UpdateStageNum(const boot::StageConfig& stage);

private:
    engine::Ref<ui::Text> stageNumText;
    engine::Ref<ui::Text> stageTitleText;
    std::string chapterFormat = "Stage {0}";

    ENGINE_FIELDS(StageLabelNumUI, stageNumText, stageTitleText, chapterFormat)
};

}  // namespace flow
