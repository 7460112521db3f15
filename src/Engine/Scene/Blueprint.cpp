/*
 * Turns a scene or template file into a flat list of nodes once, then builds any number of
 * instances from it. The constructor applies the JSON to node specs and flattens them; Build makes
 * the objects and then reads their component fields, with a Scope per node that resolves the links
 * in those fields. The first build remembers where links lead and where field values were found,
 * so later ones skip the searches. These caches are mutable members without a lock, so builds of
 * one blueprint must not overlap on several threads. Blueprints keeps one blueprint and at most
 * one prototype per path.
 */
#include "Engine/Scene/Blueprint.h"

#include <fmt/format.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Checked.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace engine {

/// The objects of one instance, as a link written on one of them sees them.
class Blueprint::Scope final : public ILinkScope {
public:
    Scope(const Blueprint& blueprint, const std::vector<std::shared_ptr<SceneObject>>& objects, int from)
        : _blueprint(blueprint), _objects(objects), _from(from) {}

    std::vector<Object*> Candidates(const Reader& reader, std::string_view path) const override {
        std::vector<Object*> candidates;
        ForEachCandidate(reader, path, [&](Part part) {
            candidates.push_back(&At(part));
            return false;
        });
        return candidates;
    }

    // Every instance has the same objects with components of the same classes, so the link finds the
    // same part in each: the first build seeks it, and later ones take it from there.
    Object* FirstAccepted(const Reader& reader, std::string_view path,
                          const WantedType& wanted) const override {
        // The key holds the address of the link's JSON, not its text, so that JSON must stay in
        // place for as long as the blueprint is used.
        const LinkKey key{_from, &reader.Value(), wanted.type};
        if (const auto known = _blueprint._acceptedLinks.find(key);
            known != _blueprint._acceptedLinks.end()) {
            return &At(known->second);
        }
        // Only a hit is remembered; a link that finds nothing returns null and is searched again
        // by the next build.
        Object* accepted = nullptr;
        ForEachCandidate(reader, path, [&](Part part) {
            if (Object& candidate = At(part); wanted.accepts(candidate)) {
                accepted = &candidate;
                _blueprint._acceptedLinks.emplace(key, part);
                return true;
            }
            return false;
        });
        return accepted;
    }

private:
    using Part = Blueprint::LinkedPart;

    /// Calls `visit` with each candidate in order until it returns true.
    template <class Visit>
    void ForEachCandidate(const Reader& reader, std::string_view path, const Visit& visit) const {
        if (path == "^") {
            // Climbs from the linking node to its top object and offers the parts of each node on
            // the way, so the nearest accepted part wins.
            for (int node = _from; node >= 0; node = _blueprint._nodes[node].parent) {
                if (VisitParts(node, {}, visit)) {
                    return;
                }
            }
        } else {
            // "Panel:body" gives the object path "Panel" and the component key "body". Without a
            // colon the whole text is the path and the key is empty, which lets any component
            // match, and then the object and its transform.
            const size_t colon = path.find(':');
            const std::string_view key = colon == std::string_view::npos ? "" : path.substr(colon + 1);
            VisitParts(_blueprint.Resolve(_from, path.substr(0, colon), reader), key, visit);
        }
    }

    /// The node's components, or those of `key`, and then, without a key, the object and its transform.
    template <class Visit>
    bool VisitParts(int node, std::string_view key, const Visit& visit) const {
        // The index in the spec serves as the slot in the instance, so MakeObject must attach
        // components in the order of the spec.
        const auto& specs = _blueprint._nodes[node].spec->components;
        for (size_t i = 0; i < specs.size(); ++i) {
            if ((key.empty() || specs[i].key == key) && visit(Part{node, static_cast<int>(i)})) {
                return true;
            }
        }
        return key.empty() && (visit(Part{node, Part::Object}) || visit(Part{node, Part::Transform}));
    }

    Object& At(Part part) const { return PartAt(*_objects[part.node], part.slot); }

    const Blueprint& _blueprint;
    const std::vector<std::shared_ptr<SceneObject>>& _objects;
    int _from;
};

Blueprint::Blueprint(const Reader& source) {
    if (source.Has("objects")) {
        const Reader objects = source.Member("objects");
        LoadErrors errors;
        for (const Json::Member& member : source.Members()) {
            if (member.name != "objects" && member.name != "comment") {
                errors.Add(source.Member(member).Describe("a scene has only \"objects\""));
            }
        }
        for (size_t i = 0; i < objects.Items().size(); ++i) {
            errors.Try([&] { _top.children.emplace_back().Apply(objects.Item(i)); });
        }
        // Problems of all objects are collected first and thrown together, before anything is
        // flattened.
        errors.ThrowIfAny();
    } else {
        _top.children.emplace_back().Apply(source);
    }
    // Flattening waits until the list of top specs is complete, because nodes keep pointers to the
    // specs and a growing vector would move them.
    for (const NodeSpec& spec : _top.children) {
        Flatten(spec, -1);
    }
}

// Numbers the nodes depth first. A top object with children A and C, where A has a child B, gives
// top 0, A 1, B 2 and C 3, with parents -1, 0, 1 and 0. A node has a rect if its spec has rect
// layers or its parent has a rect, so below a rect every node has one.
void Blueprint::Flatten(const NodeSpec& spec, int parent) {
    const int index = static_cast<int>(_nodes.size());
    const bool hasRect = !spec.rectLayers.empty() || (parent >= 0 && _nodes[parent].rect);
    _nodes.push_back({&spec, parent, hasRect ? std::optional(spec.Placement()) : std::nullopt,
                      std::vector<std::optional<FieldSources>>(spec.components.size())});
    _indexes[&spec] = index;
    for (const NodeSpec& child : spec.children) {
        Flatten(child, index);
    }
}

std::vector<std::shared_ptr<SceneObject>> Blueprint::Build() const {
    std::vector<std::shared_ptr<SceneObject>> objects;
    objects.reserve(_nodes.size());
    std::vector<std::shared_ptr<SceneObject>> roots;
    for (const Node& node : _nodes) {
        // Parents come before their children in the list, so the parent's object already exists
        // here.
        objects.push_back(MakeObject(node, node.parent >= 0 ? objects[node.parent].get() : nullptr));
        if (node.parent < 0) {
            roots.push_back(objects.back());
        }
    }

    // Fields are read only after all objects and components exist, since a link may lead to a node
    // that comes later in the list.
    LoadErrors errors;
    std::vector<Reader> layers;
    for (size_t node = 0; node < _nodes.size(); ++node) {
        const Scope scope(*this, objects, static_cast<int>(node));
        const auto& specs = _nodes[node].spec->components;
        for (size_t i = 0; i < specs.size(); ++i) {
            layers.clear();
            for (const JsonPlace& place : specs[i].layers) {
                layers.push_back(place.Open(&scope));
            }
            std::optional<FieldSources>& sources = _nodes[node].fieldSources[i];
            errors.Try([&] {
                const FieldReader fields = specs[i].type->fields(*objects[node]->_components[i]);
                if (sources) {
                    fields.ReadFrom(layers, *sources);
                } else {
                    FieldSources found;
                    fields.Read(layers, "comment", &found);
                    // Reached only if the full read didn't throw; otherwise the sources stay empty
                    // and the next build reads by name again.
                    sources = std::move(found);
                }
            });
        }
    }
    errors.ThrowIfAny();
    return roots;
}

Object& Blueprint::PartAt(SceneObject& object, int slot) {
    switch (slot) {
        case LinkedPart::Object:
            return object;
        case LinkedPart::Transform:
            return object.GetTransform();
        default:
            // Any slot other than the two negative constants is used as an index without a check,
            // so it must come from an object of the same blueprint.
            return *object.ComponentList()[slot];
    }
}

Object& Blueprint::TopPart(SceneObject& top, std::string_view path, const std::type_info& type,
                           bool (*accepts)(const Object&)) const {
    // The test function alone is compared, not the path or the type, so one function must stand
    // for one wanted type.
    if (const auto* known =
            FindIf(_topParts, [&](const TopPartFound& each) { return each.accepts == accepts; })) {
        return PartAt(top, known->slot);
    }
    Object& part = TemplatePart(top, path, type, accepts);
    const auto& components = top.ComponentList();
    const auto component = std::ranges::find(components, &part, &std::shared_ptr<Component>::get);
    // The part is identified by its address. The distance into the component list is used only
    // when the part is neither the object nor its transform.
    const int slot = &part == &top                  ? LinkedPart::Object
                     : &part == &top.GetTransform() ? LinkedPart::Transform
                                                    : static_cast<int>(component - components.begin());
    _topParts.push_back({accepts, slot});
    return part;
}

std::shared_ptr<SceneObject> Blueprint::MakeObject(const Node& node, SceneObject* parent) const {
    const NodeSpec& spec = *node.spec;
    const auto object = SceneObject::Make(spec.name, node.rect.has_value());
    object->_isActiveSelf = spec.active;
    object->_tag = spec.tag;
    object->_layer = spec.layer;
    if (parent) {
        object->Link(parent);
    }
    Transform& transform = object->GetTransform();
    transform.SetLocalRotation(spec.rotation);
    transform.SetLocalScale(spec.scale);
    // A node with a rect takes its position from the placement, and the spec's plain position is
    // then not applied.
    if (node.rect) {
        object->GetRect().SetPlacement(*node.rect);
    } else {
        transform.SetLocalPosition(spec.position);
    }
    object->_components.reserve(spec.components.size());
    for (size_t i = 0; i < spec.components.size(); ++i) {
        const NodeSpec::ComponentSpec& componentSpec = spec.components[i];
        std::shared_ptr<Object> made = componentSpec.type->create();
        // One whose fields an earlier build read was of the same class, and a component.
        auto component = node.fieldSources[i] ? std::static_pointer_cast<Component>(std::move(made))
                                              : std::dynamic_pointer_cast<Component>(std::move(made));
        // The cast gives null when the created object is of another class, and the error is
        // reported at the last layer of the component's JSON.
        if (!component) {
            componentSpec.layers.back().Open().Fail("this type is no component");
        }
        object->Attach(std::move(component));
    }
    return object;
}

int Blueprint::Resolve(int from, std::string_view path, const Reader& reader) const {
    if (path == ".") {
        return from;
    }
    // At a top object there is no parent, so ".." goes on to the search by name below.
    if (path == ".." && _nodes[from].parent >= 0) {
        return _nodes[from].parent;
    }
    const std::pair key(from, &reader.Value());
    if (const auto known = _resolvedLinks.find(key); known != _resolvedLinks.end()) {
        return known->second;
    }
    // Outwards from the linking object, so that a template's links mean the same wherever it is placed.
    for (int node = from;; node = _nodes[node].parent) {
        const NodeSpec& around = node >= 0 ? *_nodes[node].spec : _top;
        const NodeSpec* found = around.FindPath(path, reader);
        // What lies below a node is preferred to the node itself, which matches only by its own
        // name.
        if (found || (node >= 0 && around.name == path)) {
            return _resolvedLinks[key] = found ? _indexes.at(found) : node;
        }
        // Fail has to throw here, as the loop would otherwise read the parent of node -1.
        if (node < 0) {
            reader.Fail(fmt::format("there is no object '{}'", path));
        }
    }
}

const Blueprint& Blueprints::Get(std::string_view path) {
    const auto found = _blueprints.find(path);
    if (found != _blueprints.end()) {
        return found->second;
    }
    // The blueprint is constructed inside the map, as it can't be copied. If that throws, nothing
    // is stored and the next call tries again. References handed out stay valid when the map
    // grows, because an unordered_map never moves its elements.
    return _blueprints.try_emplace(std::string(path), Single<AssetLibrary>().Open(path)).first->second;
}

SceneObject& Blueprints::Prototype(std::string_view path) {
    auto found = _prototypes.find(path);
    if (found == _prototypes.end()) {
        // Only the first top object is kept; a file with an empty object list makes at(0) throw
        // std::out_of_range.
        found = _prototypes.emplace(path, Get(path).Build().at(0)).first;
    }
    return *found->second;
}

void Blueprints::NoteUse(const Reader& reader, const WantedType& wanted) {
    // Uses are told apart by the address of their JSON, so a field read by many builds is noted
    // once, while the same path written in two places gives two uses.
    if (_notedUses.insert(&reader.Value()).second) {
        _uses.push_back({reader.Text(), wanted, reader.Describe("")});
    }
}

}  // namespace engine
