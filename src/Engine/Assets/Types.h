#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Object.h"

namespace engine {

class FieldReader;
class Reader;

/// A class that JSON can name.
struct TypeInfo {
    const std::type_info* type = nullptr;
    std::shared_ptr<Object> (*create)() = nullptr;
    std::shared_ptr<Object> (*copy)(const Object&) = nullptr;  // null unless the class is copyable
    FieldReader (*fields)(Object&) = nullptr;
};

/// A method that JSON can bind to an event.
struct ActionInfo {
    std::string name;
    bool (*accepts)(const Object&) = nullptr;
    bool takesArgument = false;
    /// Makes the call for `target`, reading its argument, if it takes one.
    std::function<std::function<void()>(Object& target, const Reader& argument)> bind;
};

/// The classes and methods of `ENGINE_REGISTER`. Filled before `main` and constant from then on.
class Types {
public:
    static void Add(const TypeInfo& info);
    static void Add(ActionInfo action);

    /// By qualified name, or null.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    static const ActionInfo* FindAction(const Object& target, std::string_view name);

    /// A copy of `object` as its own class; throws unless that class is registered and copyable.
    static std::shared_ptr<Object> Copy(const Object& object);
};

/// Copies a polymorphic record through its class's copy constructor.
template <class T>
std::shared_ptr<T> Clone(const T& object) {
    return std::static_pointer_cast<T>(Types::Copy(object));
}

}  // namespace engine
