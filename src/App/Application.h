#pragma once

#include <functional>
#include <memory>

#include "App/Options.h"
#include "Engine/Runtime.h"
#include "Platform/System/HugePageHeap.h"

namespace app {

/// What differs between the game in its window and the game under test.
struct Host {
    std::shared_ptr<engine::IClock> clock;  // null: the device's
    std::shared_ptr<engine::IFiles> files;  // null: the assets folder of the options
    bool lockstep = false;
    /// Runs once the engine exists and before anything else: the place to provide the drawing surface and
    /// to listen to the log.
    std::function<void()> connect;
};

/// One whole game: the engine, its services and the first scene. A new one starts from nothing but the saves.
class Application {
public:
    /// Throws when the game cannot start. The first scene is created in the first frame.
    Application(const Options& options, const Host& host);

    void Step(float realSeconds) {
        _runtime.Step(realSeconds);
        _heap.Advise();
    }
    void SetFocus(bool hasFocus) { _runtime.SetFocus(hasFocus); }
    bool IsQuitRequested() const;

private:
    platform::HugePageHeap _heap;  // first, so that the engine's memory comes in huge pages too
    engine::Runtime _runtime;
};

/// Loads every asset and prints each error. Returns the program's exit code.
int CheckAssets(const Options& options);

}  // namespace app
