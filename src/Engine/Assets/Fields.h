// One field list per class drives loading, saving and checking. Headers include this file; the .cpp that
// registers or reads the class includes "Engine/Assets/Register.h" or "Engine/Assets/Codec.h".
#pragma once

#include <type_traits>

namespace engine {

class Reader;
struct FieldAccess;

/// How a value is read from JSON, and written if it can be saved. Specialise it for a new value type:
///
///     template <> struct Codec<Curve> { static void Read(const Reader& reader, Curve& curve); };
template <class T>
struct Codec;

}  // namespace engine

/// Lists the members that JSON fills, under their own names. Goes last in the class. The lists of base
/// classes are found by themselves and come first.
#define ENGINE_FIELDS(Self, ...)                                                                       \
    friend struct ::engine::FieldAccess;                                                               \
    using FieldOwner = Self;                                                                           \
    template <class Skipped>                                                                           \
    friend std::enable_if_t<!std::is_same_v<Skipped, Self>, Self*> NearestFieldOwner(Self*, Skipped*); \
    template <class Visitor>                                                                           \
    void VisitOwnFields(Visitor& visit) {                                                              \
        visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                \
    }
