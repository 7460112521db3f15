#pragma once

#include "Engine/Core/Registry.h"
#include "Engine/Scene/Component.h"

namespace engine {

/// The base of a component that exists once and outlives scene loads: `class Logger :
/// SingleComponent<Logger>`. A second copy, made when its scene loads again, destroys its own object and gets
/// no hook but "destroyed".
template <class T>
class SingleComponent : public Component {
public:
    /// The living copy, or an empty link.
    static Ref<T> Instance() { return Single<Slot>().instance; }

protected:
    /// Takes the place of `WhenCreated`, for the copy that stays.
    virtual void WhenInstanceCreated() {}

private:
    struct Slot {
        Ref<T> instance;
    };

    void WhenCreated() final {
        if (Instance()) {
            Owner().Destroy();
            return;
        }
        Single<Slot>().instance = static_cast<T*>(this);
        Owner().KeepAcrossScenes();
        WhenInstanceCreated();
    }
};

}  // namespace engine
