#pragma once

namespace boot {

/// Saved data that can be copied for another thread. A `T` holds everything by value, so its copy shares
/// nothing that can change.
template <class T>
struct IPrototype {
    T DeepCopy() const { return static_cast<const T&>(*this); }
};

}  // namespace boot
