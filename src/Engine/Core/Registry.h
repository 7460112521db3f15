#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

/// Holds everything that exists once per running game, so that nothing has to live in a C++ static.
/// One registry exists at a time, inside the `Runtime`. Main thread only.
class Registry {
public:
    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    template <class T>
    static T* Find() {
        const std::vector<void*>& slots = Current()._slots;
        const size_t slot = SlotOf<T>;
        return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
    }

    template <class T>
    static T& Put(std::shared_ptr<T> value) {
        return *static_cast<T*>(Current().Store(SlotOf<T>, std::move(value)));
    }

    /// Makes the `T` of this game. Out of line, so that the lookup before it stays small enough to inline.
    template <class T>
    [[gnu::noinline]] static T& Make() {
        return Put(std::make_shared<T>());
    }

    [[noreturn]] static void ThrowMissing(const std::type_info& type);

private:
    struct Entry {
        size_t slot;
        std::shared_ptr<void> value;
    };

    static size_t NextSlot();

    // Numbered as the program starts, before any registry exists, so that a lookup reads its slot without
    // the guard a function's static would cost. Slots only index `_slots`; their order means nothing.
    template <class T>
    static inline const size_t SlotOf = NextSlot();

    static Registry& Current() {
        if (!_current) {
            ThrowMissing(typeid(Registry));
        }
        return *_current;
    }

    void* Store(size_t slot, std::shared_ptr<void> value);

    static inline Registry* _current = nullptr;
    std::vector<void*> _slots;
    std::vector<Entry> _entries;  // in order of creation; released in reverse
};

/// The one `T` of this game, made on first use.
template <class T>
T& Single() {
    if (T* existing = Registry::Find<T>()) [[likely]] {
        return *existing;
    }
    return Registry::Make<T>();
}

/// Installs the implementation of an outside service. Name the interface: `Provide<IFiles>(files)`.
template <class Interface>
Interface& Provide(std::type_identity_t<std::shared_ptr<Interface>> service) {
    return Registry::Put<Interface>(std::move(service));
}

/// The installed implementation of `Interface`, or null.
template <class Interface>
Interface* FindService() {
    return Registry::Find<Interface>();
}

/// The installed implementation of `Interface`; throws when there is none.
template <class Interface>
Interface& Service() {
    Interface* service = Registry::Find<Interface>();
    if (!service) {
        Registry::ThrowMissing(typeid(Interface));
    }
    return *service;
}

}  // namespace engine
