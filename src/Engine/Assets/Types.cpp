/*
 * Holds the classes and methods that JSON can name, and looks them up by name, by C++ type or by
 * target object. Registration fills one shared table; the lookups return pointers into it, which
 * stay valid because map nodes do not move.
 */
#include "Engine/Assets/Types.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "Engine/Core/Errors.h"
#include "Engine/Core/TypeName.h"

namespace engine {
namespace {

struct Table {
    std::map<std::string, TypeInfo, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo> byType;
    std::multimap<std::string, ActionInfo, std::less<>> actions;
};

// Created on first use, so registrations from other source files work in whatever order their
// statics are initialised.
Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

void Types::Add(const TypeInfo& info) {
    const std::string name = QualifiedTypeName(*info.type);
    // The name is checked first, so a duplicate throws before `byType` is touched.
    if (!TheTable().byName.emplace(name, info).second) {
        throw InvalidOperationError(name + " is registered twice.");
    }
    TheTable().byType.emplace(*info.type, info);
}

void Types::Add(ActionInfo action) {
    TheTable().actions.emplace(action.name, action);
}

const TypeInfo* Types::Find(std::string_view name) {
    const auto found = TheTable().byName.find(name);
    return found == TheTable().byName.end() ? nullptr : &found->second;
}

const TypeInfo* Types::Find(const std::type_info& type) {
    const auto found = TheTable().byType.find(type);
    return found == TheTable().byType.end() ? nullptr : &found->second;
}

const ActionInfo* Types::FindAction(const Object& target, std::string_view name) {
    // Several classes may share a method name; the first one registered that accepts `target`
    // wins.
    for (auto [action, end] = TheTable().actions.equal_range(name); action != end; ++action) {
        if (action->second.accepts(target)) {
            return &action->second;
        }
    }
    return nullptr;
}

std::shared_ptr<Object> Types::Copy(const Object& object) {
    // The lookup uses the object's dynamic type and matches it exactly, so an unregistered
    // subclass throws instead of being sliced to its base.
    const TypeInfo* info = Find(typeid(object));
    if (!info || !info->copy) {
        throw InvalidOperationError(QualifiedTypeName(typeid(object)) +
                                    " is not a registered, copyable class.");
    }
    return info->copy(object);
}

}  // namespace engine
