/*
 * Sets up the engine's services and singles, passes frames and focus changes on to them, and takes
 * everything down in a fixed order. Quitting tells the world and the listeners first, while the
 * scene still exists, and only then clears it.
 */
#include "Engine/Runtime.h"

#include "Engine/Assets/Files.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Routines/RoutineScheduler.h"
#include "Engine/Routines/Workers.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"

namespace engine {

Runtime::Runtime(const RuntimeOptions& options) {
    Log::Written();  // made first, so that it goes last
    Provide<IFiles>(options.files);
    Provide<IClock>(options.clock);
    SeedRandom(options.seed, options.clock->UtcNowMs());
    Single<Workers>().SetLockstep(options.lockstep);
    Single<Scenes>();
    Single<RoutineScheduler>();
    Single<World>();
}

Runtime::~Runtime() {
    Quit();
}

void Runtime::Step(float realSeconds) {
    Single<FrameLoop>().Step(realSeconds);
}

void Runtime::SetFocus(bool hasFocus) {
    Lifecycle& lifecycle = Single<Lifecycle>();
    // Being told the same focus twice in a row raises nothing.
    if (std::exchange(lifecycle.hasFocus, hasFocus) != hasFocus) {
        Single<World>().TellFocus(hasFocus);
        lifecycle.focusChanged.RaiseGuarded(hasFocus);
    }
}

void Runtime::Quit() {
    // The flag is set before any hook runs, so a nested call or the destructor's later one returns
    // here.
    if (std::exchange(_hasQuit, true)) {
        return;
    }
    Single<World>().TellQuitting();
    Single<Lifecycle>().quitting.RaiseGuarded();
    Single<World>().Clear();
    Single<RoutineScheduler>().Clear();
    // Runs the callbacks still due, now without scene or routines, before the stopped event.
    Single<Workers>().Finish();
    Single<Lifecycle>().stopped.RaiseGuarded();
}

}  // namespace engine
