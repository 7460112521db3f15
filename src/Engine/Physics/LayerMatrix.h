#pragma once

#include <array>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Layers.h"

namespace engine {

/// Which layers make contacts with each other. Queries do not consult it.
class LayerMatrix final : public Asset {
public:
    static constexpr const char* Path = "settings/layer-matrix.json";

    bool Allows(int layer, int other) const {
        return _partners[layer].Contains(other) || _partners[other].Contains(layer);
    }

private:
    void WhenLoaded() override;

    OrderedMap<std::string, LayerMask> contacts;  // a pair is named once, in either order
    std::array<LayerMask, Layers::Max> _partners;

    ENGINE_FIELDS(LayerMatrix, contacts)
};

}  // namespace engine
