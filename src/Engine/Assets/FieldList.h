#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Assets/Reader.h"

namespace engine {

/// The end of the search for a base class with fields.
void NearestFieldOwner(void*, void*);

/// The one friend through which field lists, which are private, are reached.
struct FieldAccess {
    template <class T>
    static constexpr bool HasFields = requires { typename T::FieldOwner; };

    /// Whether every field of `T`, its bases' included, is of a plain type.
    template <class T>
    static constexpr bool HasPlainFields() {
        using Owner = typename T::FieldOwner;
        using Base = std::remove_pointer_t<decltype(NearestFieldOwner(static_cast<Owner*>(nullptr),
                                                                      static_cast<Owner*>(nullptr)))>;
        if constexpr (!std::is_void_v<Base>) {
            if (!HasPlainFields<Base>()) {
                return false;
            }
        }
        return AllPlain(typename Owner::OwnFieldTypes{});
    }

    /// Calls `visit(names, members...)` for each class from the base to `T`.
    template <class T, class Visitor>
    static void Visit(T& object, Visitor& visit) {
        if constexpr (HasFields<T>) {
            using Owner = typename T::FieldOwner;
            Owner* owner = &object;
            using Base = std::remove_pointer_t<decltype(NearestFieldOwner(owner, owner))>;
            if constexpr (!std::is_void_v<Base>) {
                Visit<Base>(*owner, visit);
            }
            owner->VisitOwnFields(visit);
        }
    }

private:
    template <class... Types>
    static constexpr bool AllPlain(detail::TypeList<Types...> /*types*/);
};

template <class T>
concept HasFields = FieldAccess::HasFields<T>;

/// A type whose codec sets the whole value from the JSON alone, so that a copy of one read equals another
/// read of the same JSON. Codecs say so with `static constexpr bool Plain = true`.
template <class T>
concept IsPlainValue = requires { requires Codec<T>::Plain; };

/// A class whose codec reads its fields alone, all of them plain. Read into a fresh value, as an item of a
/// list is, it is plain too; read over an existing one, it keeps what the JSON leaves out.
template <class T>
concept IsPlainRecord = requires { requires Codec<T>::ReadsFields; } && (FieldAccess::HasPlainFields<T>());

template <class... Types>
constexpr bool FieldAccess::AllPlain(detail::TypeList<Types...> /*types*/) {
    return (IsPlainValue<Types> && ...);
}

/// The fields of one object, ready to be read. Keeps the per-class code down to a table.
class FieldReader {
public:
    template <class T>
    explicit FieldReader(T& object)
        : _fields(&ListOf(object)), _object(reinterpret_cast<std::byte*>(&object)) {}

    /// Where a value was found: the field's place in the list, the layer and the member of that layer.
    /// A value that depends on nothing but its JSON is kept too, so that it is copied rather than decoded
    /// again.
    struct Source {
        size_t field;
        size_t layer;
        const Json::Member* member;
        std::shared_ptr<const void> value;
    };

    /// Reads JSON objects of which a later one overrides the fields of those before.
    /// `ignored` names a member that is not a field. When all goes well and `found` is given, it receives
    /// the values' sources in the order in which they were read.
    void Read(std::span<const Reader> layers, std::string_view ignored = {},
              std::vector<Source>* found = nullptr) const;

    /// Reads the values again from the sources that a `Read` of the same layers, into an object of the same
    /// class, found. It skips the search and the checks, which could only come out as they did then.
    void ReadFrom(std::span<const Reader> layers, std::span<const Source> sources) const;

private:
    /// Keeps and puts back a value of a plain type, one that its codec reads from the JSON alone.
    struct Copier {
        std::shared_ptr<const void> (*keep)(const void*);
        void (*restore)(const void*, void*);
    };

    struct Field {
        std::ptrdiff_t offset;  // from the start of the object
        void (*read)(const Reader&, void*);
        bool isRequired;
        const Copier* copier;  // null for a value that links, loads or depends on what it replaces
        std::string_view name;
    };

    template <class T>
    static constexpr bool IsRequired = requires { requires Codec<T>::Required; };

    template <class T>
    static void ReadAs(const Reader& reader, void* address) {
        reader.Tolerate(*static_cast<T*>(address), [&](T& value) { Codec<T>::Read(reader, value); });
    }

    template <class T>
    static std::shared_ptr<const void> Keep(const void* value) {
        return std::make_shared<const T>(*static_cast<const T*>(value));
    }

    template <class T>
    static void Restore(const void* kept, void* value) {
        *static_cast<T*>(value) = *static_cast<const T*>(kept);
    }

    template <class T>
    static constexpr Copier PlainCopy{&Keep<T>, &Restore<T>};

    template <class T>
    static const Copier* PlainCopier() {
        if constexpr (IsPlainValue<T>) {
            return &PlainCopy<T>;
        } else {
            return nullptr;
        }
    }

    /// Lists the fields of one object, each by its place in it.
    struct Lister {
        template <class... Values>
        void operator()(FieldNames names, Values&... values) {
            Add(names, {Field{reinterpret_cast<const std::byte*>(&values) - object, &ReadAs<Values>,
                              IsRequired<Values>, PlainCopier<Values>()}...});
        }
        void Add(FieldNames names, std::initializer_list<Field> fields);

        const std::byte* object;
        std::vector<Field> fields;
    };

    // Each field lies at the same place in every object of a class, so a class's list is made once, from
    // the first object read, and every template instance reads its components without making one.
    template <class T>
    static const std::vector<Field>& ListOf(T& object) {
        static const std::vector<Field> fields = [&object] {
            Lister lister{reinterpret_cast<const std::byte*>(&object)};
            FieldAccess::Visit(object, lister);
            return std::move(lister.fields);
        }();
        return fields;
    }

    void* Address(const Field& field) const { return _object + field.offset; }
    void RefuseUnknown(const Reader& layer, std::string_view ignored, LoadErrors& errors) const;

    const std::vector<Field>* _fields;
    std::byte* _object;
};

/// Writes the fields of one object in their order, leaving out those that are null.
class FieldWriter {
public:
    template <class T>
    static Json Write(const T& object) {
        FieldWriter writer;
        FieldAccess::Visit(const_cast<T&>(object), writer);
        return Json(std::move(writer._members));
    }

    template <class... Values>
    void operator()(FieldNames names, const Values&... values) {
        [[maybe_unused]] size_t field = 0;
        (Add(names[field++], Codec<Values>::Write(values)), ...);
    }

private:
    void Add(std::string_view name, Json value);

    Json::Members _members;
};

}  // namespace engine
