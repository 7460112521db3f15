/*
 * Writes a time span as its three leading units, and shares one text field between that countdown
 * and a plain text; the icon is on only for the countdown.
 */
#include "Game/Quests/View/Components/SectionTimer.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"

namespace quests {

ENGINE_REGISTER(SectionTimer)

void SectionTimer::SetTimerLeft(std::chrono::milliseconds timeOffset) {
    const int64_t seconds = std::chrono::floor<std::chrono::seconds>(timeOffset).count();
    const int64_t minutes = seconds / 60;
    const int64_t hours = minutes / 60;
    // From a full day on, seconds give way to days: 90061 seconds make 1501 minutes and 25 hours,
    // shown as "1d 1h 1m".
    const std::string span = hours < 24
                                 ? engine::Format("{0}h {1}m {2}s", hours, minutes % 60, seconds % 60)
                                 : engine::Format("{0}d {1}h {2}m", hours / 24, hours % 24, minutes % 60);
    timerIcon->SetActive(true);
    timerText->SetText(engine::Format(timerFormat, span));
}

void SectionTimer::SetText(std::string text) {
    timerIcon->SetActive(false);
    timerText->SetText(std::move(text));
}

}  // namespace quests
