/*
 * Keeps size, safe area and frame rates in one `ScreenState` per registry, made with these
 * defaults on first use. Only a resize raises the event; the rates are just stored.
 */
#include "Engine/Core/Screen.h"

#include "Engine/Core/Registry.h"

namespace engine {
namespace {

struct ScreenState {
    Vec2 size{540, 960};
    // Initialised from `size`, so it must stay declared after it.
    Rect safeArea{{}, size};
    int refreshRate = 60;
    int targetFrameRate = 0;
    Event<> changed;
};

}  // namespace

Vec2 Screen::Size() {
    return Single<ScreenState>().size;
}

Rect Screen::SafeArea() {
    return Single<ScreenState>().safeArea;
}

Event<>& Screen::Changed() {
    return Single<ScreenState>().changed;
}

void Screen::Resize(Vec2 size) {
    // Takes the same floor as the size will, so 0 x 0 gives 1 x 1 for both.
    Resize(size, {{}, glm::max(size, Vec2(1))});
}

void Screen::Resize(Vec2 size, const Rect& safeArea) {
    ScreenState& screen = Single<ScreenState>();
    size = glm::max(size, Vec2(1));
    if (size != screen.size || safeArea != screen.safeArea) {
        screen.size = size;
        screen.safeArea = safeArea;
        // Raised once both fields are stored, so that handlers read the new values.
        screen.changed.RaiseGuarded();
    }
}

int Screen::RefreshRate() {
    return Single<ScreenState>().refreshRate;
}

void Screen::SetRefreshRate(int hertz) {
    Single<ScreenState>().refreshRate = hertz;
}

int Screen::TargetFrameRate() {
    return Single<ScreenState>().targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    Single<ScreenState>().targetFrameRate = framesPerSecond;
}

}  // namespace engine
