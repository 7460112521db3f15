/*
 * Counts down to a fixed end, not by ticks, so a late or missed redraw cannot make it drift.
 */
#include "Game/Store/Offers/Views/TimerView.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"

namespace store {

ENGINE_REGISTER(TimerView)

void TimerView::Initialize(common::UtcTime startTimer, std::chrono::seconds delay) {
    _end = startTimer + delay;
    SetTimer();
}

void TimerView::SetTimer() {
    // Empty until `Initialize`, so an early redraw keeps the old text.
    if (_end) {
        // Ten seconds past the end still gives zero.
        const auto remaining = std::max(*_end - common::UtcNow(), std::chrono::milliseconds(0));
        timer->SetText(engine::Format(timerText, engine::ToText(remaining, format)));
    }
}

}  // namespace store
