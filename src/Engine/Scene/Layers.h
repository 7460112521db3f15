#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Fields.h"

namespace engine {

/// The named layers of scene objects, from "settings/layers.json". Layer 0 is the default.
class Layers {
public:
    static constexpr int Max = 32;

    static const std::vector<std::string>& Names();
    static std::optional<int> Find(std::string_view name);
    /// Throws `KeyNotFoundError` for an unknown name.
    static int Index(std::string_view name);
    /// Reads a layer's name.
    static int Read(const Reader& reader);
};

/// A set of layers; in JSON a list of their names.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<LayerMask> {
    static void Read(const Reader& reader, LayerMask& mask);
};

}  // namespace engine
