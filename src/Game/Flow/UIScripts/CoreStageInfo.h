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

/// The name and the number of the stage being played.
class CoreStageInfo final : public engine::Component {
public:
    void SetUp(const std::string& chapterNameValue, int chapterNumValue);
    void SetUp(const boot::StageConfig& stageConfig);

private:
    engine::Ref<ui::Text> chapterName;
    engine::Ref<ui::Text> chapterNum;
    std::string chapterNameFormat = "Chapter {0}";

    ENGINE_FIELDS(CoreStageInfo, chapterName, chapterNum, chapterNameFormat)
};

}  // namespace flow
