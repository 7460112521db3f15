#pragma once

#include <chrono>

#include "Engine/Ui/Text.h"

namespace quests {

/// The countdown to the end of a period.
class SectionTimer final : public engine::Component {
public:
    void SetTimerLeft(std::chrono::milliseconds timeOffset);
    /// A plain text in place of the countdown and its icon.
    void SetText(std::string text);

private:
    engine::Ref<ui::Text> timerText;
    engine::Ref<engine::SceneObject> timerIcon;
    std::string timerFormat = "Refresh in {0}";

    ENGINE_FIELDS(SectionTimer, timerText, timerIcon, timerFormat)
};

}  // namespace quests
