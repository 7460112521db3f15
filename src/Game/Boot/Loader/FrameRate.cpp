/*
 * Sets a target of 60 frames once, at creation; below 59 Hz the engine's own target stays
 * untouched.
 */
#include "Game/Boot/Loader/FrameRate.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Screen.h"

namespace boot {

ENGINE_REGISTER(FrameRate)

void FrameRate::WhenCreated() {
    // Many 60 Hz screens report 59.94.
    if (engine::Screen::RefreshRate() >= 59) {
        engine::Screen::SetTargetFrameRate(60);
    }
}

}  // namespace boot
