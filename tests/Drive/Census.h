#pragma once

#include <cstddef>
#include <string>

namespace drive {

/// How much the running game holds. Two that are taken at the same point of a cycle show what it leaks.
struct Census {
    static Census Take();
    std::string Describe() const;

    size_t objects = 0;
    size_t routines = 0;
    size_t listeners = 0;  // of the engine's own events, which outlast every scene
    size_t heapBytes = 0;
};

}  // namespace drive
