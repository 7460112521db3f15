/*
 * Turns touching colliders into begin, stay and end calls, once per physics phase. `Step` drops
 * the contacts of colliders that were switched off, looks for new ones, parts the old into staying
 * and ended, closes the set's step and only then tells the listeners. A contact is known by the
 * serials of its two sides, not by their slots, so a slot that was taken again does not pass for
 * its former owner.
 */
#include "Engine/Physics/ContactTracker.h"

#include <algorithm>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ColliderSet.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Physics/LayerMatrix.h"

namespace engine {

ContactTracker::ContactTracker() : _colliders(Single<ColliderSet>()) {
    if (Single<AssetLibrary>().FileExists(LayerMatrix::Path)) {
        _matrix = LoadAsset<LayerMatrix>(LayerMatrix::Path);
    }
    FrameLoop::On(Phase::Physics).Subscribe(this, &ContactTracker::Step);
}

void ContactTracker::Step() {
    _colliders.BeginStep();
    // This must come before the tests below, which read entries by slot and follow their owners: a
    // freed slot has none. Contacts dropped here never reach `_ended`, so no end is reported for
    // them.
    std::erase_if(_contacts, [this](const Contact& contact) { return !IsEnabled(contact); });
    FindNew();
    _staying.clear();
    _ended.clear();
    for (const Contact& contact : _contacts) {
        (StillTouches(contact) ? _staying : _ended).push_back(contact);
    }
    // The old contacts keep their order and the new ones follow sorted by time, so the list stays
    // in the order of beginning.
    _contacts = _staying;
    _contacts.insert(_contacts.end(), _begun.begin(), _begun.end());
    // Closed before any listener runs, so that their moves belong to the next sweep. If a listener
    // moved a collider and then ran a query, closing afterwards would take the new pose as the
    // start and lose the way to it.
    _colliders.EndStep();

    // Listeners come last, as they may move, add and switch off colliders. No step runs inside them, so the
    // lists hold still.
    Report(_ended, &IContactListener::OnContactEnd);
    Report(_staying, &IContactListener::OnContactStay);
    Report(_begun, &IContactListener::OnContactBegin);
}

/// Lists the contacts that began during this step, earliest first.
void ContactTracker::FindNew() {
    _known.clear();
    for (const Contact& contact : _contacts) {
        _known.push_back(contact.GetKey());
    }
    // The binary search below needs the keys in order.
    std::ranges::sort(_known);
    _begun.clear();
    for (int slot = 0; slot < _colliders.SlotCount(); ++slot) {
        const ColliderSet::Entry& entry = _colliders[slot];
        // Only slots with listeners start a search. A freed slot has none, so it is passed over as
        // well.
        if (entry.listeners.empty()) {
            continue;
        }
        _colliders.ForEachNear(entry.bounds, [&](int otherSlot) {
            const ColliderSet::Entry& other = _colliders[otherSlot];
            // If slots 3 and 7 both listen, 3 tests the pair and 7 skips it. If only 7 listens, 7
            // must test it, since 3 never searches. The same condition rules out the slot itself.
            const bool wasTested = !other.listeners.empty() && otherSlot <= slot;
            Contact contact = Between(slot, otherSlot);
            if (wasTested || !entry.bounds.Intersects(other.bounds) || !IsAllowed(contact) ||
                std::ranges::binary_search(_known, contact.GetKey())) {
                return;
            }
            if (const std::optional<float> time = FirstTouch(contact)) {
                contact.beganAt = *time;
                _begun.push_back(contact);
            }
        });
    }
    // The key settles equal times, so the order does not depend on how the grid lists its slots.
    std::ranges::sort(_begun, {},
                      [](const Contact& contact) { return std::pair(contact.beganAt, contact.GetKey()); });
}

ContactTracker::Contact ContactTracker::Between(int slot, int otherSlot) const {
    const Party one{slot, _colliders[slot].serial};
    const Party other{otherSlot, _colliders[otherSlot].serial};
    // Older side first, so the pair has one key whichever side finds it: serials 5 and 2 give (2,
    // 5).
    return one.serial < other.serial ? Contact{one, other} : Contact{other, one};
}

bool ContactTracker::IsAllowed(const Contact& contact) const {
    const SceneObject& first = *_colliders[contact.first.slot].owner;
    const SceneObject& second = *_colliders[contact.second.slot].owner;
    // Colliders of one object make no contacts with each other.
    return &first != &second && (!_matrix || _matrix->Allows(first.Layer(), second.Layer()));
}

std::optional<float> ContactTracker::FirstTouch(const Contact& contact) const {
    const ColliderSet::Entry& first = _colliders[contact.first.slot];
    const ColliderSet::Entry& second = _colliders[contact.second.slot];
    // After an enabling or a jump there is no way to follow, so only the present poses count, and
    // a touch is dated to the end of the step.
    if (first.isSwept && second.isSwept) {
        return first.sweep.FirstTouch(second.sweep);
    }
    return Touches(first.sweep.to, second.sweep.to) ? std::optional(1.f) : std::nullopt;
}

bool ContactTracker::StillTouches(const Contact& contact) const {
    return IsAllowed(contact) &&
           Touches(_colliders[contact.first.slot].sweep.to, _colliders[contact.second.slot].sweep.to);
}

bool ContactTracker::IsEnabled(const Contact& contact) const {
    // Serials are never given twice, and a free slot holds 0, which no contact has. A match
    // therefore means the same spell of being enabled.
    return _colliders[contact.first.slot].serial == contact.first.serial &&
           _colliders[contact.second.slot].serial == contact.second.serial;
}

void ContactTracker::Report(const std::vector<Contact>& contacts, Callback callback) const {
    for (const Contact& contact : contacts) {
        // The side enabled earlier hears first. If its listener switches off either collider, the
        // check in `Tell` keeps the other side from hearing.
        Tell(contact, contact.first, contact.second, callback);
        Tell(contact, contact.second, contact.first, callback);
    }
}

void ContactTracker::Tell(const Contact& contact, Party listening, Party other, Callback callback) const {
    // A listener may add or remove colliders, which can move the entries. While the contact holds, though,
    // the listening entry keeps its list, so it is read afresh by index. The handler is found before any of
    // its code runs, so a reference to the listener will do.
    for (size_t i = 0; i < _colliders[listening.slot].listeners.size() && IsEnabled(contact); ++i) {
        const ColliderSet::Listener& listener = _colliders[listening.slot].listeners[i];
        // The list was gathered at the start of the step, and listeners called since may have
        // changed this one's state.
        if (listener.component && listener.component->IsLive()) {
            Guarded([&] { ((*listener.handler).*callback)(_colliders[other.slot].collider); });
        }
    }
}

}  // namespace engine
