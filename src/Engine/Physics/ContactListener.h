#pragma once

#include "Engine/Core/Ref.h"

namespace engine {

class Collider;

/// Implemented by a component that wants to know what the colliders of its own object touch.
/// The calls come in the physics step, while the component is enabled.
class IContactListener {
public:
    virtual ~IContactListener() = default;

    virtual void OnContactBegin(Ref<Collider> /*other*/) {}
    /// At each later step of the contact.
    virtual void OnContactStay(Ref<Collider> /*other*/) {}
    /// The two moved apart. A contact that ends because either side is switched off is not reported.
    virtual void OnContactEnd(Ref<Collider> /*other*/) {}
};

}  // namespace engine
