#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace engine {

/// The surface the game is shown on, in pixels with y up.
class Screen {
public:
    /// At least 1 x 1.
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    /// Width over height.
    static float Aspect() { return Width() / Height(); }
    /// The part that no notch or system bar covers.
    static Rect SafeArea();

    /// Raised after the size or the safe area has changed.
    static Event<>& Changed();

    /// For the platform. Without a safe area, the whole screen is safe.
    static void Resize(Vec2 size);
    static void Resize(Vec2 size, const Rect& safeArea);

    static int RefreshRate();
    static void SetRefreshRate(int hertz);
    /// The most frames a second that the game wants; 0 for the display's own rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
