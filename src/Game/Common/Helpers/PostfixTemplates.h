#pragma once

namespace common {

/// A shape for walking a collection, kept for the code that writes loops from it.
class PostfixTemplates {
public:
    /// Goes through every element and uses none of them.
    template <class T>
    static void iterateCollection(T&& collection) {
        for ([[maybe_unused]] auto&& element : collection) {
        }
    }
};

}  // namespace common
