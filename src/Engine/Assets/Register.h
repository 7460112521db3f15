/*
 * Turns each `ENGINE_REGISTER` line into entries of `Types` while static objects are initialised.
 * The macro passes the methods twice, as text and as pointers; `Register` adds the class, then
 * pairs names with pointers by position and hands each pair to `RegisterAction`.
 */
#pragma once

#include "Engine/Assets/Links.h"

namespace engine::detail {

template <class T, class Class, class Result, class... Argument>
void RegisterAction(std::string_view name, Result (Class::*method)(Argument...)) {
    static_assert(sizeof...(Argument) <= 1, "An event can be bound to a method with at most one argument.");
    // The argument is read once, when the event is bound, so bad JSON fails then and not at the
    // call. The result keeps a bare pointer to `target`, which must outlive it. `std::decay_t`
    // stores a `const std::string&` parameter as a string of its own.
    const auto bind = [method](Object& target,
                               [[maybe_unused]] const Reader& reader) -> std::function<void()> {
        return [method, self = &static_cast<T&>(target),
                ... argument = Read<std::decay_t<Argument>>(reader)] { (self->*method)(argument...); };
    };
    // "&ChestBob::Play" becomes "Play". Without a colon, `rfind` gives `npos`, adding 1 wraps to
    // 0, and the whole name stays.
    Types::Add(ActionInfo{std::string(name.substr(name.rfind(':') + 1)), WantedType::Of<T>().accepts,
                          sizeof...(Argument) == 1, bind});
}

template <std::derived_from<Object> T, class... Methods>
bool Register(std::string_view methodNames, Methods... methods) {
    // An abstract class gets no entry of its own, yet its methods can still be bound on objects of
    // derived classes.
    if constexpr (std::is_default_constructible_v<T>) {
        TypeInfo info{&typeid(T)};
        info.create = [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); };
        info.fields = [](Object& object) { return FieldReader(static_cast<T&>(object)); };
        if constexpr (std::is_copy_constructible_v<T>) {
            info.copy = [](const Object& object) {
                return std::static_pointer_cast<Object>(std::make_shared<T>(static_cast<const T&>(object)));
            };
        }
        Types::Add(info);
    } else {
        static_assert(sizeof...(Methods) > 0,
                      "JSON cannot make this class: it is abstract or needs arguments.");
    }
    if constexpr (sizeof...(Methods) > 0) {
        const std::vector<std::string_view> names = SplitNameList(methodNames);
        // The fold over the comma operator runs left to right, which keeps names and methods in
        // step.
        size_t next = 0;
        (RegisterAction<T>(names[next++], methods), ...);
    }
    return true;
}

}  // namespace engine::detail

// Two steps are needed, because `##` does not expand its operands: joined directly, the name would
// end in `__LINE__` itself.
#define ENGINE_JOIN_EXPANDED(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)

/// Lets JSON name a class, and bind events to the listed public methods. Goes in the class's .cpp, where the
/// types of all its fields, inherited ones included, must be complete:
///
///     ENGINE_REGISTER(ChestBob, &ChestBob::Play)
#define ENGINE_REGISTER(Type, ...)                                           \
    [[maybe_unused]] static const bool ENGINE_JOIN(IsRegistered, __LINE__) = \
        ::engine::detail::Register<Type>(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);
