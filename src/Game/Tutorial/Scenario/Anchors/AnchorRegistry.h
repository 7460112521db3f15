#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Registry.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace tutorial {

/// Knows which anchor stands for each type, and announces new ones so that a step can wait for its target.
template <class Type, class Anchor>
class AnchorRegistry {
public:
    static AnchorRegistry& Instance() { return engine::Single<AnchorRegistry>(); }

    /// A type that is taken is an error, and keeps its anchor.
    void Register(engine::Ref<Anchor> anchor) {
        const Type type = anchor->GetAnchorType();
        if (!Find(type)) {
            _anchors[type] = anchor;
            OnAnchorRegistered.Raise(type);
        } else {
            common::Logger::LogError(this,
                                     "Anchor with type " + engine::EnumName(type) + " is already registered");
        }
    }

    /// Registers in place of whichever anchor has the type.
    void Replace(engine::Ref<Anchor> anchor) {
        Unregister(anchor->GetAnchorType());
        Register(anchor);
    }

    void Unregister(Type type) { _anchors.Remove(type); }

    /// Leaves the entry of a newer anchor of the same type alone.
    void Unregister(const Anchor& anchor) {
        if (Find(anchor.GetAnchorType()).Get() == &anchor) {
            Unregister(anchor.GetAnchorType());
        }
    }

    /// The anchor of that type, or an empty link.
    engine::Ref<Anchor> Find(Type type) const { return _anchors.ValueOr(type); }

    engine::Event<Type> OnAnchorRegistered;

private:
    engine::OrderedMap<Type, engine::Ref<Anchor>> _anchors;
};

}  // namespace tutorial
