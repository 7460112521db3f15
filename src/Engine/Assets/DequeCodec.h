#pragma once

#include <deque>

#include "Engine/Assets/Codec.h"

namespace engine {

/// A list whose items keep their addresses as it grows.
template <class T>
struct Codec<std::deque<T>> {
    static void Read(const Reader& reader, std::deque<T>& items) {
        const auto list = engine::Read<std::vector<T>>(reader);
        items.assign(list.begin(), list.end());
    }

    static Json Write(const std::deque<T>& items) {
        return ToJson(std::vector<T>(items.begin(), items.end()));
    }
};

}  // namespace engine
