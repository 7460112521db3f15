/*
 * Sends random touches to the running game, through the driver or straight into the input. One
 * generator makes all the choices, seeded from the seed option and the frame number, so a run
 * repeats only if it starts on the same frame and the game answers alike. Points are y up here and
 * are flipped for the driver.
 */
#include "Drive/Monkey.h"

#include "Drive/Driver.h"
#include "Drive/Sight.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/HitTest.h"
#include "Engine/Ui/Input.h"

namespace drive {
namespace {

constexpr float ShareOnControls = 0.8f;
constexpr float ShareOfDrags = 0.15f;
constexpr float ShareInOneFrame = 0.2f;
constexpr float LongestPause = 0.5f;  // seconds

/// A point of the screen, y up.
engine::Vec2 Anywhere(engine::Random& random) {
    return engine::Screen::Size() * engine::Vec2{random.Value(), random.Value()};
}

engine::Vec2 Target(engine::Random& random) {
    // With no control in reach, the point is anywhere on the screen.
    const auto controls = ui::ReachableControls();
    return !controls.empty() && random.Value() < ShareOnControls ? random.Pick(controls).point
                                                                 : Anywhere(random);
}

void Act(Driver& driver, engine::Random& random) {
    const engine::Vec2 target = Target(random);
    const float roll = random.Value();
    // A roll of 0.1 taps within one frame, 0.3 drags since it is below 0.2 + 0.15, and 0.5 makes a
    // plain tap.
    if (roll < ShareInOneFrame) {
        // No frame passes, so the next touch arrives together with this one.
        engine::Single<ui::Input>().PointerDown(1, target);
        engine::Single<ui::Input>().PointerUp(1, target);
        return;
    }
    if (roll < ShareInOneFrame + ShareOfDrags) {
        driver.Drag(FlipY(target), Anywhere(random));
    } else {
        driver.Tap(FlipY(target));
    }
    driver.Wait(random.Range(0.f, LongestPause));
}

}  // namespace

void PlayMonkey(Driver& driver, int touches) {
    engine::Random random(driver.options.seed.value_or(0) + engine::Time::Frame());
    for (int left = touches; left > 0; --left) {
        if (driver.GameWantsToQuit()) {
            driver.Restart();
        }
        Act(driver, random);
    }
    // Gives the game time to react to the last touch.
    driver.Wait(LongestPause);
}

}  // namespace drive
