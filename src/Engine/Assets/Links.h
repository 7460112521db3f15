// How the fields that point at something are read: links, polymorphic records and bound events.
#pragma once

#include "Engine/Assets/Codec.h"
#include "Engine/Assets/Types.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace engine {

/// The class or interface that a link must lead to.
struct WantedType {
    const std::type_info& type;
    bool (*accepts)(const Object&);

    template <class T>
    static WantedType Of() {
        return {typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    }
};

/// The objects of the scene or template instance being built, as seen from one of them.
class ILinkScope {
public:
    /// The components of the object at `path`, then the object and its transform. "Name:ui::Image" picks one
    /// component, and "^" gives those of the linking object and all its ancestors.
    /// Fails through `reader` when there is no such object.
    virtual std::vector<Object*> Candidates(const Reader& reader, std::string_view path) const = 0;

    /// The first of those candidates that `wanted` accepts, or null.
    virtual Object* FirstAccepted(const Reader& reader, std::string_view path,
                                  const WantedType& wanted) const = 0;

protected:
    ~ILinkScope() = default;
};

namespace detail {
/// The object that a link names, which `wanted` accepts, or null when the link may be empty and is.
Object* ReadLink(const Reader& reader, const WantedType& wanted, bool isRequired);

/// A link to what `ReadLink` found for a `T`. A class derived from `Object` needs no cast, since `ReadLink`
/// has tested it; an interface needs one.
template <class T>
Ref<T> LinkTo(Object* found) {
    if constexpr (requires { static_cast<T*>(found); }) {
        return static_cast<T*>(found);
    } else {
        return Ref<T>::Of(found);
    }
}

std::shared_ptr<Object> ReadOwned(const Reader& reader, const WantedType& wanted);
/// Makes the object that `reader`'s "type" names, or else a `wanted`, without reading its fields.
std::shared_ptr<Object> CreateNamed(const Reader& reader, const WantedType& wanted);
void ReadFields(const Reader& reader, Object& object);

struct BoundCall {
    Object* target;
    std::function<void()> call;
};
BoundCall ReadCall(const Reader& reader);
}  // namespace detail

/// An asset's path ("configs/Orc.json"), an asset in place, or a scene object's name or path.
template <class T>
struct Codec<Ref<T>> {
    static constexpr bool Required = true;
    static void Read(const Reader& reader, Ref<T>& link) {
        link = detail::LinkTo<T>(detail::ReadLink(reader, WantedType::Of<T>(), true));
    }
};

template <class T>
struct Codec<OptionalRef<T>> {
    static void Read(const Reader& reader, OptionalRef<T>& link) {
        link = detail::LinkTo<T>(detail::ReadLink(reader, WantedType::Of<T>(), false));
    }
};

/// A record of any registered class derived from `T`, named under "type"; or null.
template <std::derived_from<Object> T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Reader& reader, std::shared_ptr<T>& value) {
        value = std::static_pointer_cast<T>(detail::ReadOwned(reader, WantedType::Of<T>()));
    }
};

/// A list of calls, each "Path.Method" or {"call": "Path.Method", "with": argument}.
/// A bare "Method" is looked for on the object itself and then on its ancestors.
template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(const Reader& reader, Event<Args...>& event) {
        for (size_t i = 0; i < reader.Items().size(); ++i) {
            detail::BoundCall bound = detail::ReadCall(reader.Item(i));
            event.Subscribe(bound.target, std::move(bound.call));
        }
    }
};

}  // namespace engine
