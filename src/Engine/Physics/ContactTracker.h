#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"

namespace engine {

class Collider;
class ColliderSet;
class IContactListener;
class LayerMatrix;

/// Runs the physics step: finds which colliders touch and tells the `IContactListener`s on their objects.
/// Pairs that nobody listens to cost nothing.
class ContactTracker final : public Object {
public:
    ContactTracker();

private:
    /// One spell of a collider being enabled.
    struct Party {
        int slot;
        std::uint64_t serial;
    };

    struct Contact {
        Party first;  // the one enabled earlier
        Party second;
        float beganAt = 0;  // as a fraction of its step

        using Key = std::pair<std::uint64_t, std::uint64_t>;

        Key GetKey() const { return {first.serial, second.serial}; }
    };

    using Callback = void (IContactListener::*)(Ref<Collider>);

    void Step();
    void FindNew();
    Contact Between(int slot, int otherSlot) const;
    bool IsAllowed(const Contact& contact) const;
    std::optional<float> FirstTouch(const Contact& contact) const;
    bool StillTouches(const Contact& contact) const;
    bool IsEnabled(const Contact& contact) const;
    void Report(const std::vector<Contact>& contacts, Callback callback) const;
    void Tell(const Contact& contact, Party listening, Party other, Callback callback) const;

    ColliderSet& _colliders;
    Ref<LayerMatrix> _matrix;        // without one, all layers touch
    std::vector<Contact> _contacts;  // in the order they began
    // The step's lists, kept so that a step does not allocate.
    std::vector<Contact::Key> _known;  // of `_contacts`, in order
    std::vector<Contact> _begun;
    std::vector<Contact> _staying;
    std::vector<Contact> _ended;
};

}  // namespace engine
