#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/World.h"

namespace boot {

/// The base of a scene's one holder of services, which is found on first use and forgotten with its scene.
/// A service that the scene does not link is an empty link.
template <class T>
class SceneContext : public engine::Component {
public:
    /// Throws in a scene without such a holder.
    static engine::Ref<T> Instance() {
        engine::Ref<T>& instance = engine::Single<Slot>()._instance;
        if (!instance) {
            // Inactive ones too: the hooks of a scene that is being unloaded still ask.
            instance = engine::FindInScene<T>(engine::Search::All);
        }
        if (!instance) {
            throw engine::ArgumentNullError("_instance", "No " + engine::ShortTypeName(typeid(T)) + " found");
        }
        return instance;
    }

    /// Does not search, so it is false until `Instance` has been used in this scene.
    static bool IsExist() { return static_cast<bool>(engine::Single<Slot>()._instance); }

    static void Clear() { engine::Single<Slot>()._instance = nullptr; }

private:
    struct Slot {
        engine::Ref<T> _instance;
    };
};

}  // namespace boot
