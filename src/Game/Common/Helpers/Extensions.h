#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Core/Strings.h"

namespace common {

/// Uniform picks from lists and texts.
class Extensions {
public:
    /// Empty lines count too.
    static std::string SelectRandomLine(std::string_view text) {
        return RandomElement(engine::Split(text, '\n'));
    }

    /// An empty list is an index error.
    template <class T>
    static T RandomElement(const std::vector<T>& target) {
        return engine::GameRandom().Pick(target);
    }
};

}  // namespace common
