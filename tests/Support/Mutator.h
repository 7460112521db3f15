#pragma once

#include <string>

#include "Engine/Core/Json.h"
#include "Engine/Core/Random.h"

namespace support {

/// Damages good input at random, for fuzz tests. A round is its own seed, so a failing one can be run alone.
class Mutator {
public:
    /// `usual` rounds, or as many times that as the environment's WARDKEEP_FUZZ says.
    static int Rounds(int usual);

    explicit Mutator(int round) : _random(round) {}

    /// Cuts, repeats and overwrites bytes.
    std::string Bytes(std::string text);
    /// Keeps the JSON well-formed: drops members, and puts extreme values in place of about one in `odds`.
    engine::Json Values(const engine::Json& json, int odds);

private:
    engine::Json Extreme(const engine::Json& like);

    engine::Random _random;
};

}  // namespace support
