#pragma once

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <typeindex>
#include <unordered_map>

#include "Engine/Assets/Links.h"
#include "Engine/Scene/NodeSpec.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

inline constexpr std::string_view ThemePath = "theme.json";

/// A scene or template file, resolved once, from which any number of instances can be built.
class Blueprint {
public:
    /// From one node, or from a scene's {"objects": [...]}. Throws `LoadError`.
    explicit Blueprint(const Reader& source);
    Blueprint(const Blueprint&) = delete;
    Blueprint& operator=(const Blueprint&) = delete;

    /// Makes the objects, with their links wired, and returns the top ones. They are in no scene yet.
    std::vector<std::shared_ptr<SceneObject>> Build() const;

    /// `TemplatePart` of a top object that `Build` made: the object, its transform or its first component
    /// that `accepts` passes.
    Object& TopPart(SceneObject& top, std::string_view path, const std::type_info& type,
                    bool (*accepts)(const Object&)) const;

private:
    class Scope;

    using FieldSources = std::vector<FieldReader::Source>;

    struct Node {
        const NodeSpec* spec;
        int parent;  // -1 at the top
        std::optional<RectTransform::Placement> rect;
        // By component: where the first build that read it cleanly found its values. Later builds read from
        // there, which spares them the search by name and the checks.
        mutable std::vector<std::optional<FieldSources>> fieldSources;
    };

    void Flatten(const NodeSpec& spec, int parent);
    std::shared_ptr<SceneObject> MakeObject(const Node& node, SceneObject* parent) const;
    int Resolve(int from, std::string_view path, const Reader& reader) const;

    NodeSpec _top;             // its children are the top objects
    std::vector<Node> _nodes;  // parents before their children
    std::unordered_map<const NodeSpec*, int> _indexes;
    mutable std::map<std::pair<int, const Json*>, int> _resolvedLinks;

    /// What a link leads to in an instance: a component by its place, or the object or its transform.
    struct LinkedPart {
        static constexpr int Object = -1;
        static constexpr int Transform = -2;

        int node;
        int slot;
    };
    static Object& PartAt(SceneObject& object, int slot);

    // From the linking node, the link's JSON and the class it wants.
    using LinkKey = std::tuple<int, const Json*, std::type_index>;
    mutable std::map<LinkKey, LinkedPart> _acceptedLinks;

    struct TopPartFound {
        bool (*accepts)(const Object&);
        int slot;  // as in `LinkedPart`
    };
    // Every top object has components of the same classes, so the part that a test first accepted on one
    // is the part that it accepts on all.
    mutable std::vector<TopPartFound> _topParts;
};

/// The blueprints of the files loaded so far.
class Blueprints {
public:
    /// A field that names a template, with what it expects on the template's top object.
    struct Use {
        std::string path;
        WantedType wanted;
        std::string place;
    };

    const Blueprint& Get(std::string_view path);

    /// The one instance that never enters a scene, from which a template's values can be read.
    SceneObject& Prototype(std::string_view path);

    // What the asset check needs to know.
    void NoteBase(const std::string& path) { _bases.insert(path); }
    bool IsBase(const std::string& path) const { return _bases.contains(path); }
    void NoteUse(const Reader& reader, const WantedType& wanted);
    const std::vector<Use>& Uses() const { return _uses; }

private:
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };

    // Hashed, since every instance of a template looks its file up here.
    std::unordered_map<std::string, Blueprint, PathHash, std::equal_to<>> _blueprints;
    std::map<std::string, std::shared_ptr<SceneObject>, std::less<>> _prototypes;
    std::set<std::string> _bases;
    std::set<const Json*> _notedUses;
    std::vector<Use> _uses;
};

}  // namespace engine
