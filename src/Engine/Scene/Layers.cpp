/*
 * Turns a layer's name into its place in the list of settings/layers.json, which serves both as
 * the layer's number and as its bit in a `LayerMask`.
 */
#include "Engine/Scene/Layers.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Assets/AssetLibrary.h"

namespace engine {
namespace {

struct LayerNames {
    LayerNames() {
        const Reader file = Single<AssetLibrary>().Open("settings/layers.json");
        names = Read<std::vector<std::string>>(file);
        // A mask has 32 bits, so a layer of 32 or more could not be shifted into it.
        if (names.size() > Layers::Max) {
            file.Fail(fmt::format("there can be at most {} layers", Layers::Max));
        }
    }

    std::vector<std::string> names;
};

}  // namespace

const std::vector<std::string>& Layers::Names() {
    return Single<LayerNames>().names;
}

std::optional<int> Layers::Find(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    return found == Names().end() ? std::nullopt : std::optional(static_cast<int>(found - Names().begin()));
}

int Layers::Index(std::string_view name) {
    const std::optional<int> layer = Find(name);
    if (!layer) {
        throw KeyNotFoundError(fmt::format("There is no layer '{}'.", name));
    }
    return *layer;
}

int Layers::Read(const Reader& reader) {
    // Checked before `Index`, so that an unknown name is reported through the reader and not as a
    // `KeyNotFoundError`.
    if (!Find(reader.Text())) {
        reader.Fail(fmt::format("there is no layer '{}' in settings/layers.json", reader.Text()));
    }
    return Index(reader.Text());
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        mask.bits |= 1u << Layers::Index(name);
    }
    return mask;
}

void Codec<LayerMask>::Read(const Reader& reader, LayerMask& mask) {
    // Cleared first, so the list replaces what the mask held; layers 0 and 3 give 1 | 8 = 9, an
    // empty list 0.
    mask = {};
    for (size_t i = 0; i < reader.Items().size(); ++i) {
        mask.bits |= 1u << Layers::Read(reader.Item(i));
    }
}

}  // namespace engine
