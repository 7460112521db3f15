#pragma once

#include <concepts>
#include <functional>
#include <typeinfo>

#include "Engine/Core/Object.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowMissingObject(const std::type_info& pointerType, bool wasSet);
[[noreturn]] void ThrowInvalidCast(const Object& object, const std::type_info& wanted);
}  // namespace detail

/// A link to an object that does not own it: false once the target is destroyed, and an error to follow then.
/// `T` may be an interface of the object, and need only be declared where the link is stored or passed on.
/// As an authored field it must be filled in; see `OptionalRef`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        if constexpr (std::derived_from<U, Object>) {
            _watch = target ? target->GetWatch() : Watch();
        } else if (const auto* object = dynamic_cast<const Object*>(target)) {
            _watch = object->GetWatch();
        }
    }

    template <class U>
        requires std::derived_from<U, Object> && std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _watch(other.GetWatch()), _target(other.Get()) {}

    explicit operator bool() const { return _watch.Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_watch.Get()) {
            detail::ThrowMissingObject(typeid(T*), _watch.Identity() != nullptr);
        }
        return *_target;
    }

    /// The target or null. Do not keep the pointer beyond the call.
    T* Get() const { return _watch.Get() ? _target : nullptr; }

    /// `object` as a `T`, or an empty link when it is none. One cast: `Ref(dynamic_cast<T*>(object))` to an
    /// interface casts back to `Object` as well.
    static Ref Of(Object* object) {
        Ref link;
        if (T* target = dynamic_cast<T*>(object)) {
            link._watch = object->GetWatch();
            link._target = target;
        }
        return link;
    }

    /// The target as a `U`, or an empty link when it is none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>::Of(_watch.Get());
    }

    /// The target as a `U`; throws when it is none.
    template <class U>
    Ref<U> Cast() const {
        Ref<U> cast = As<U>();
        if (!cast && *this) {
            detail::ThrowInvalidCast(*_watch.Get(), typeid(U));
        }
        return cast;
    }

    /// Links are equal when they were made for the same object, whether or not it still lives.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _watch.Identity() == other.GetWatch().Identity();
    }
    bool operator==(const Object* object) const { return _watch.Get() == object; }

    const Watch& GetWatch() const { return _watch; }

private:
    Watch _watch;
    T* _target = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A link that an asset file may leave empty.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef() = default;
    OptionalRef(const Ref<T>& link) : Ref<T>(link) {}
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& link) const {
        return std::hash<const void*>()(link.GetWatch().Identity());
    }
};
