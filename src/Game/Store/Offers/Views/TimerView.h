#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Common/Tools/UtcTime.h"

namespace ui {
class Text;
}

namespace store {

/// A countdown text, which its owner redraws. It stops at zero.
class TimerView final : public engine::Component {
public:
    void Initialize(common::UtcTime startTimer, std::chrono::seconds delay);
    void SetTimer();
    void Refresh() { SetTimer(); }

private:
    engine::Ref<ui::Text> timer;
    std::string format = "hh\\:mm\\:ss";
    std::string timerText = "Ends in {0}";
    std::optional<common::UtcTime> _end;

    ENGINE_FIELDS(TimerView, timer, format, timerText)
};

}  // namespace store
