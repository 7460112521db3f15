#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registry.h"

namespace engine {

class IClock;
class IFiles;

struct RuntimeOptions {
    std::shared_ptr<IFiles> files;
    std::shared_ptr<IClock> clock;
    uint64_t seed = 0;
    /// Frames wait for worker tasks, so that a run at a fixed step repeats exactly.
    bool lockstep = false;
};

/// What the game and the platform tell each other about the life of the program.
struct Lifecycle {
    bool hasFocus = true;
    /// The game asks to quit by setting this; whoever runs the frames then ends them.
    bool isQuitRequested = false;

    /// These follow the components' own hooks.
    Event<bool> focusChanged;
    Event<> quitting;
    /// The scene is gone; the last chance to write something out.
    Event<> stopped;
};

/// One running engine. It owns the registry, and so every single, scene object and routine.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();

    /// Runs one frame that took so much real time.
    void Step(float realSeconds);

    void SetFocus(bool hasFocus);

    /// Tells everything that the game ends, then destroys the scene. The destructor does it if nobody has.
    void Quit();

private:
    Registry _registry;
    bool _hasQuit = false;
};

}  // namespace engine
