/*
 * Builds a `NodeSpec` by laying JSON over what is already there: the template first, then the
 * styles, then the node's own members, so that later ones win. `Apply` calls itself for bases,
 * children and overrides, with a depth that stops endless nesting. Simple members are overwritten
 * at once, but rectangles and components collect the places of their JSON as layers. `Placement`
 * later merges the rectangle's layers into anchors, pivot, position and size.
 */
#include "Engine/Scene/NodeSpec.h"

#include <optional>

#include <fmt/format.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Checked.h"
#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/Layers.h"

namespace engine {
namespace {

// Templates, styles, children and overrides share this one count; a depth of 64 still loads, 65
// fails.
constexpr int MaxNesting = 64;

struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    std::optional<Vec2> pivot;  // a named anchor brings its own
};

/// Insets from the parent's edges: [left, top, right, bottom], or one number for all.
struct Margin {
    Vec2 low;
    Vec2 high;
};

struct RectSpec {
    std::optional<Anchors> anchor;
    std::optional<Vec2> pivot;
    Vec2 position;
    std::optional<Vec2> size;
    Margin margin;

    ENGINE_FIELDS(RectSpec, anchor, pivot, position, size, margin)
};

}  // namespace

template <>
struct Codec<Anchors> {
    static void Read(const Reader& reader, Anchors& anchors) {
        if (reader.Value().IsString()) {
            anchors = Named(reader);
        } else if (reader.Items().size() == 2) {
            anchors.min = anchors.max = engine::Read<Vec2>(reader);
        } else {
            const auto [minX, minY, maxX, maxY] = engine::Read<std::array<float, 4>>(reader);
            anchors = {{minX, minY}, {maxX, maxY}};
        }
    }

private:
    static Anchors Named(const Reader& reader) {
        struct Preset {
            std::string_view name;
            float minX, minY, maxX, maxY;
        };
        static constexpr Preset Presets[] = {
            {"center", .5, .5, .5, .5}, {"top", .5, 1, .5, 1},       {"bottom", .5, 0, .5, 0},
            {"left", 0, .5, 0, .5},     {"right", 1, .5, 1, .5},     {"top-left", 0, 1, 0, 1},
            {"top-right", 1, 1, 1, 1},  {"bottom-left", 0, 0, 0, 0}, {"bottom-right", 1, 0, 1, 0},
            {"fill", 0, 0, 1, 1},       {"fill-top", 0, 1, 1, 1},    {"fill-bottom", 0, 0, 1, 0},
            {"fill-left", 0, 0, 0, 1},  {"fill-right", 1, 0, 1, 1},  {"fill-x", 0, .5, 1, .5},
            {"fill-y", .5, 0, .5, 1}};
        const Preset* preset =
            FindIf(Presets, [&](const Preset& each) { return each.name == reader.Text(); });
        if (!preset) {
            reader.Fail(fmt::format("there is no anchor '{}'", reader.Text()));
        }
        const Vec2 min(preset->minX, preset->minY);
        const Vec2 max(preset->maxX, preset->maxY);
        // The pivot is the middle of the anchors: "top-left" gives (0, 1), "fill-top" gives (0.5,
        // 1).
        return {min, max, (min + max) * 0.5f};
    }
};

template <>
struct Codec<Margin> {
    static void Read(const Reader& reader, Margin& margin) {
        if (reader.Value().IsNumber()) {
            margin.low = margin.high = Vec2(reader.Float());
            return;
        }
        const auto [left, top, right, bottom] = engine::Read<std::array<float, 4>>(reader);
        // The list goes left, top, right, bottom, while y points up, so low takes left and bottom,
        // and high takes right and top.
        margin = {{left, bottom}, {right, top}};
    }
};

void NodeSpec::Apply(const Reader& node, int depth) {
    if (depth > MaxNesting) {
        node.Fail("nested too deeply; does a template or style contain itself?");
    }
    // Bases go first, wherever "template" and "style" stand in the node, so that its own members
    // override them.
    ApplyBases(node, depth);
    LoadErrors errors;
    for (const Json::Member& member : node.Members()) {
        errors.Try([&] {
            // `Find` returns one member for a name, so of two with the same name at least one is
            // not the one found, and fails.
            if (node.Value().Find(member.name) != &member.value) {
                node.Member(member).Fail("given twice");
            }
            ApplyMember(member.name, node.Member(member), depth);
        });
    }
    errors.ThrowIfAny();
}

void NodeSpec::ApplyBases(const Reader& node, int depth) {
    AssetLibrary& library = Single<AssetLibrary>();
    if (node.Has("template")) {
        const std::string& path = node.Member("template").FilePath();
        Single<Blueprints>().NoteBase(path);
        Apply(library.Open(path), depth + 1);
    }
    // Styles come after the template and override it; in a list, a later style overrides an
    // earlier one.
    if (node.Has("style")) {
        const Reader theme = library.Open(ThemePath);
        const Reader styles = node.Member("style");
        const auto applyStyle = [&](const Reader& style) {
            if (!theme.Has(style.Text())) {
                style.Fail(fmt::format("there is no style '{}' in {}", style.Text(), ThemePath));
            }
            Apply(theme.Member(style.Text()), depth + 1);
        };
        if (styles.Value().IsArray()) {
            for (size_t i = 0; i < styles.Items().size(); ++i) {
                applyStyle(styles.Item(i));
            }
        } else {
            applyStyle(styles);
        }
    }
}

void NodeSpec::ApplyMember(std::string_view key, const Reader& value, int depth) {
    if (key == "name") {
        name = value.Text();
    } else if (key == "active") {
        active = value.Bool();
    } else if (key == "tag") {
        tag = value.Text();
    } else if (key == "layer") {
        layer = Layers::Read(value);
    } else if (key == "position") {
        position = Read<Vec3>(value);
    } else if (key == "rotation") {
        rotation = value.Value().IsNumber() ? FromEuler({0, 0, value.Float()}) : Read<Quat>(value);
    } else if (key == "scale") {
        scale = Read<Vec3>(value);
    } else if (key == "rect") {
        // The result is dropped: reading it now reports errors while loading, and the place is
        // kept for `Placement` to merge.
        Read<RectSpec>(value);
        rectLayers.emplace_back(value);
    } else if (key == "children") {
        LoadErrors errors;
        for (size_t i = 0; i < value.Items().size(); ++i) {
            // Appended, so a node's children follow those of its template; equal names are not
            // merged.
            errors.Try([&] { children.emplace_back().Apply(value.Item(i), depth + 1); });
        }
        errors.ThrowIfAny();
    } else if (key == "overrides") {
        // Finds only children that exist by now: those of the bases, and those of a "children"
        // member written before this one.
        ApplyOverrides(value, depth);
    } else if (key != "template" && key != "style" && key != "comment") {
        ApplyComponent(key, value);
    }
}

void NodeSpec::ApplyComponent(std::string_view key, const Reader& value) {
    // "Name#2" looks up the type "Name", but the whole key tells components apart; without a '#',
    // `substr` takes it all.
    const TypeInfo* type = Types::Find(key.substr(0, key.find('#')));
    if (!type) {
        value.Fail("neither a member of a node nor a registered component type");
    }
    const auto hasKey = [&](const ComponentSpec& component) { return component.key == key; };
    if (value.Value().IsNull()) {
        // Null takes away a component that a base brought. The type must still be known, but an
        // absent component is no error.
        std::erase_if(components, hasKey);
        return;
    }
    ComponentSpec* existing = FindIf(components, hasKey);
    (existing ? *existing : components.emplace_back(std::string(key), type)).layers.emplace_back(value);
}

void NodeSpec::ApplyOverrides(const Reader& overrides, int depth) {
    for (const Json::Member& member : overrides.Members()) {
        const Reader changes = overrides.Member(member);
        const NodeSpec* target = FindPath(member.name, changes);
        if (!target) {
            changes.Fail("there is no such object to override");
        }
        const_cast<NodeSpec*>(target)->Apply(changes, depth + 1);
    }
}

RectTransform::Placement NodeSpec::Placement() const {
    std::vector<Reader> layers;
    for (const JsonPlace& place : rectLayers) {
        layers.push_back(place.Open());
    }
    RectSpec spec;
    FieldReader(spec).Read(layers);

    // With no anchor given, a size or a position puts the rectangle at the parent's centre;
    // without either it fills the parent, less the margins. A position of (0, 0) counts as none.
    const bool isPlaced = spec.size || spec.position != Vec2(0);
    const Anchors anchor = spec.anchor.value_or(isPlaced ? Anchors{} : Anchors{Vec2(0), Vec2(1)});
    RectTransform::Placement placement{anchor.min, anchor.max,
                                       spec.pivot.value_or(anchor.pivot.value_or(Vec2(0.5f))), spec.position};
    // Each axis goes by its own anchors. Where they differ, the margins set the size and `size` is
    // ignored: 10 and 30 in a parent 200 wide, with pivot 0.5, give a delta of -40 and a position
    // of 10 - 20 = -10, so it spans 10 to 170. Where they are equal, margins are ignored, and
    // without `size` the default of 100 stays.
    for (int axis = 0; axis < 2; ++axis) {
        if (anchor.min[axis] != anchor.max[axis]) {
            placement.sizeDelta[axis] = -spec.margin.low[axis] - spec.margin.high[axis];
            placement.anchoredPosition[axis] +=
                spec.margin.low[axis] + placement.sizeDelta[axis] * placement.pivot[axis];
        } else if (spec.size) {
            placement.sizeDelta[axis] = (*spec.size)[axis];
        }
    }
    return placement;
}

const NodeSpec* NodeSpec::FindNearest(std::string_view wanted, const Reader& reader) const {
    // Goes down level by level, so a nearer object hides deeper ones of that name; this node
    // itself is not matched.
    for (std::vector<const NodeSpec*> level{this}; !level.empty();) {
        const NodeSpec* found = nullptr;
        std::vector<const NodeSpec*> below;
        for (const NodeSpec* node : level) {
            for (const NodeSpec& child : node->children) {
                // `exchange` runs only on a match and returns the earlier one, so the second match
                // of a level fails.
                if (child.name == wanted && std::exchange(found, &child)) {
                    reader.Fail(fmt::format("more than one object is named '{}'; give a path", wanted));
                }
                below.push_back(&child);
            }
        }
        if (found) {
            return found;
        }
        level = std::move(below);
    }
    return nullptr;
}

const NodeSpec* NodeSpec::FindPath(std::string_view path, const Reader& reader) const {
    const size_t slash = path.find('/');
    // "Panel/Title" takes the nearest "Panel", then the nearest "Title" under it; levels between
    // may be left out.
    const NodeSpec* next = FindNearest(path.substr(0, slash), reader);
    return next && slash != std::string_view::npos ? next->FindPath(path.substr(slash + 1), reader) : next;
}

}  // namespace engine
