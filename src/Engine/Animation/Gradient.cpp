/*
 * Reads four sets of keys, in the order of the gradient's channels, and makes each a smoothed
 * curve over 0 to 1.
 */
#include "Engine/Animation/Gradient.h"

#include "Engine/Animation/AuthoredKeys.h"

namespace engine {

void Codec<Gradient>::Read(const Reader& reader, Gradient& gradient) {
    const std::array<AuthoredKeys, 4> keys = AuthoredKeys::ReadColors(reader);
    for (size_t channel = 0; channel < keys.size(); ++channel) {
        gradient.channels[channel] = keys[channel].ToCurve();
    }
}

}  // namespace engine
