/*
 * Turns a stored path into a new instance placed in the scene tree, or into a prototype to read,
 * and returns the part of the wanted type as an Object for the typed wrapper to cast. Either use
 * of an unset path throws.
 */
#include "Engine/Scene/Template.h"

#include <fmt/format.h>

#include "Engine/Core/Registry.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/Component.h"

namespace engine {
namespace {

const std::string& Filled(const std::string& path, const std::type_info& type) {
    if (path.empty()) {
        throw MissingObjectError("The template of a " + QualifiedTypeName(type) + " is not set.");
    }
    return path;
}

}  // namespace

// Tries the object, its transform, then the components in list order, so the first of several
// matches wins.
Object& TemplatePart(SceneObject& top, std::string_view path, const std::type_info& type,
                     bool (*accepts)(const Object&)) {
    if (accepts(top)) {
        return top;
    }
    if (accepts(top.GetTransform())) {
        return top.GetTransform();
    }
    for (const auto& component : top.ComponentList()) {
        if (accepts(*component)) {
            return *component;
        }
    }
    throw LoadError(fmt::format("{}: the top object has no {}", path, QualifiedTypeName(type)));
}

Object& TemplateBase::Make(const InstanceOptions& options, const std::type_info& type, Test accepts) const {
    const Blueprint& blueprint = Single<Blueprints>().Get(Filled(_path, type));
    const auto top = blueprint.Build().at(0);
    Object& part = blueprint.TopPart(*top, _path, type, accepts);
    // Read before the object is switched off, or the default would always be inactive. It stays
    // off until parent and pose are set, which holds its hooks back until then.
    const bool active = options.active.value_or(top->IsActiveSelf());
    top->SetActive(false);
    top->SetParent(options.parent);
    // Needs the parent first: world (3, 0, 0) under an unturned, unscaled parent at (1, 0, 0) is
    // stored as local (2, 0, 0).
    if (options.position) {
        top->GetTransform().SetPosition(*options.position);
    }
    if (options.rotation) {
        top->GetTransform().SetRotation(*options.rotation);
    }
    top->SetActive(active);
    return part;
}

Object& TemplateBase::Prototype(const std::type_info& type, Test accepts) const {
    return TemplatePart(Single<Blueprints>().Prototype(Filled(_path, type)), _path, type, accepts);
}

void TemplateBase::Read(const Reader& reader, const std::type_info& type, Test accepts, bool isRequired) {
    if (reader.Value().IsNull() && !isRequired) {
        _path.clear();
        return;
    }
    _path = reader.FilePath();
    Single<Blueprints>().NoteUse(reader, {type, accepts});
}

}  // namespace engine
