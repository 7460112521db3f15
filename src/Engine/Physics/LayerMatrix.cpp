/*
 * Files the loaded masks by layer index, so that `Allows` looks up no names.
 */
#include "Engine/Physics/LayerMatrix.h"

#include "Engine/Assets/Register.h"

namespace engine {

ENGINE_REGISTER(LayerMatrix)

void LayerMatrix::WhenLoaded() {
    for (const auto& [layer, partners] : contacts) {
        _partners[Layers::Index(layer)] = partners;
    }
}

}  // namespace engine
