#pragma once

#include <optional>
#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

/// How a new instance of a template starts out. It is placed before its first hook runs.
struct InstanceOptions {
    Ref<SceneObject> parent;
    std::optional<Vec3> position;  // in the world
    std::optional<Quat> rotation;
    std::optional<bool> active;  // as authored by default
};

/// The part of `Template` that does not depend on the component.
class TemplateBase {
public:
    TemplateBase() = default;
    explicit TemplateBase(std::string path) : _path(std::move(path)) {}

    explicit operator bool() const { return !_path.empty(); }
    const std::string& Path() const { return _path; }
    bool operator==(const TemplateBase&) const = default;

protected:
    using Test = bool (*)(const Object&);

    Object& Make(const InstanceOptions& options, const std::type_info& type, Test accepts) const;
    Object& Prototype(const std::type_info& type, Test accepts) const;
    void Read(const Reader& reader, const std::type_info& type, Test accepts, bool isRequired);

private:
    std::string _path;
};

/// A template file whose top object has a `T`; `Template<>` for any. It is loaded on first use.
/// As an authored field it is the file's path and must be filled in; see `OptionalTemplate`.
template <class T = SceneObject>
class Template : public TemplateBase {
public:
    Template() = default;
    explicit Template(std::string path) : TemplateBase(std::move(path)) {}

    template <class U>
        requires(!std::same_as<U, T>) && (std::convertible_to<U*, T*> || std::same_as<T, SceneObject>)
    Template(const Template<U>& other) : TemplateBase(other) {}

    /// Makes an instance; its "created" and "enabled" hooks have run when this returns.
    Ref<T> Instantiate(Ref<SceneObject> parent = {}) const { return InstantiateWith({.parent = parent}); }
    Ref<T> InstantiateWith(const InstanceOptions& options) const {
        return dynamic_cast<T*>(&Make(options, typeid(T), &Accepts));
    }

    /// Reads the authored values, from an instance that is in no scene.
    const T* operator->() const { return dynamic_cast<T*>(&Prototype(typeid(T), &Accepts)); }

    void Read(const Reader& reader, bool isRequired) {
        TemplateBase::Read(reader, typeid(T), &Accepts, isRequired);
    }

private:
    static bool Accepts(const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }
};

/// A template that an asset file may leave empty.
template <class T = SceneObject>
class OptionalTemplate : public Template<T> {
public:
    using Template<T>::Template;
    OptionalTemplate() = default;
    OptionalTemplate(const Template<T>& other) : Template<T>(other) {}
};

template <class T>
struct Codec<Template<T>> {
    static constexpr bool Required = true;
    static void Read(const Reader& reader, Template<T>& value) { value.Read(reader, true); }
};

template <class T>
struct Codec<OptionalTemplate<T>> {
    static void Read(const Reader& reader, OptionalTemplate<T>& value) { value.Read(reader, false); }
};

/// The object itself or its first component that `accepts` passes; throws `LoadError` naming `path`.
Object& TemplatePart(SceneObject& top, std::string_view path, const std::type_info& type,
                     bool (*accepts)(const Object&));

}  // namespace engine
