#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Reader.h"
#include "Engine/Assets/Types.h"
#include "Engine/Scene/RectTransform.h"

namespace engine {

/// One JSON object of a loaded file, with its place for error messages.
struct JsonPlace {
    explicit JsonPlace(const Reader& reader)
        : value(&reader.Value()), file(reader.File()), path(reader.Path()) {}

    Reader Open(const ILinkScope* links = nullptr) const {
        return {*value, file, ReadMode::Strict, path, links};
    }

    const Json* value;
    std::string_view file;
    std::string path;
};

/// One object of a scene or template, with its base template, styles and overrides applied.
struct NodeSpec {
    struct ComponentSpec {
        std::string key;  // the type's name, with "#2" or the like for a second of its kind
        const TypeInfo* type;
        std::vector<JsonPlace> layers;  // later ones override
    };

    /// Applies a node's JSON on top of what is here. Throws `LoadError`.
    void Apply(const Reader& node, int depth = 0);

    /// The rectangle that the "rect" members add up to; it fills the parent without any.
    RectTransform::Placement Placement() const;

    /// The nearest descendant of that name; fails through `reader` when two are equally near.
    const NodeSpec* FindNearest(std::string_view wanted, const Reader& reader) const;
    /// Follows a path, each name of which is a nearest descendant of the one before.
    const NodeSpec* FindPath(std::string_view path, const Reader& reader) const;

    std::string name;
    bool active = true;
    std::string tag;
    int layer = 0;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    std::vector<JsonPlace> rectLayers;
    std::vector<ComponentSpec> components;
    std::vector<NodeSpec> children;

private:
    void ApplyBases(const Reader& node, int depth);
    void ApplyMember(std::string_view key, const Reader& value, int depth);
    void ApplyComponent(std::string_view key, const Reader& value);
    void ApplyOverrides(const Reader& overrides, int depth);
};

}  // namespace engine
