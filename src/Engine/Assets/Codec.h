// How plain values, containers and classes with `ENGINE_FIELDS` turn into JSON and back.
#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/OrderedMap.h"

namespace engine {

template <class T>
T Read(const Reader& reader) {
    T value{};
    Codec<T>::Read(reader, value);
    return value;
}

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

/// Reads an item or an entry, which a tolerant reader lets fail alone.
template <class T>
void ReadPart(const Reader& reader, T& value) {
    reader.Tolerate(value, [&](T& part) { Codec<T>::Read(reader, part); });
}

/// How a path names the entry of a map with this key: the name of an enum, the text, or the number.
template <class Key>
std::string EntryName(const Key& key) {
    if constexpr (NamedEnum<Key>) {
        return EnumName(key);
    } else if constexpr (std::is_same_v<Key, std::string>) {
        return key;
    } else {
        return std::to_string(key);
    }
}

/// Reads a `T` from JSON text; throws `LoadError` naming `source`. Plain data can be read on any thread.
template <class T>
T FromJsonText(std::string_view text, std::string_view source, ReadMode mode) {
    const Json json = Json::Parse(text, source);
    return Read<T>(Reader(json, source, mode));
}

namespace detail {
int ReadEnum(const Reader& reader, const EnumInfo& info);
int ReadEnumKey(const Reader& reader, std::string_view key, const EnumInfo& info);
int ReadIntegerKey(const Reader& reader, std::string_view key);
}  // namespace detail

template <HasFields T>
struct Codec<T> {
    static constexpr bool ReadsFields = true;
    static void Read(const Reader& reader, T& value) { FieldReader(value).Read({&reader, 1}); }
    static Json Write(const T& value) { return FieldWriter::Write(value); }
};

template <>
struct Codec<bool> {
    static constexpr bool Plain = true;
    static void Read(const Reader& reader, bool& value) { value = reader.Bool(); }
    static Json Write(bool value) { return value; }
};

template <std::signed_integral T>
struct Codec<T> {
    static constexpr bool Plain = true;
    static void Read(const Reader& reader, T& value) {
        value = static_cast<T>(reader.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static Json Write(T value) { return int64_t{value}; }
};

template <>
struct Codec<float> {
    static constexpr bool Plain = true;
    static void Read(const Reader& reader, float& value) { value = reader.Float(); }
    static Json Write(float value) { return value; }
};

template <>
struct Codec<double> {
    static constexpr bool Plain = true;
    static void Read(const Reader& reader, double& value) { value = reader.Double(); }
    static Json Write(double value) { return value; }
};

template <>
struct Codec<std::string> {
    static constexpr bool Plain = true;
    static void Read(const Reader& reader, std::string& value) { value = reader.Text(); }
    static Json Write(const std::string& value) { return value; }
};

/// Read from its name or its number, written as its number.
template <NamedEnum E>
struct Codec<E> {
    static constexpr bool Plain = true;
    static void Read(const Reader& reader, E& value) {
        value = static_cast<E>(detail::ReadEnum(reader, DescribeEnum(value)));
    }
    static Json Write(E value) { return static_cast<int>(value); }
};

/// [x, y], or one number for both.
template <>
struct Codec<Vec2> {
    static constexpr bool Plain = true;
    static void Read(const Reader& reader, Vec2& value);
    static Json Write(Vec2 value);
};

/// [x, y, z], or one number for all three.
template <>
struct Codec<Vec3> {
    static constexpr bool Plain = true;
    static void Read(const Reader& reader, Vec3& value);
    static Json Write(Vec3 value);
};

/// Euler degrees [x, y, z].
template <>
struct Codec<Quat> {
    static constexpr bool Plain = true;
    static void Read(const Reader& reader, Quat& value);
};

/// "#RRGGBB" or "#RRGGBBAA".
template <>
struct Codec<Color> {
    static constexpr bool Plain = true;
    static void Read(const Reader& reader, Color& value);
    static Json Write(const Color& value) { return value.ToHex(); }
};

template <class T>
struct Codec<std::optional<T>> {
    static constexpr bool Plain = IsPlainValue<T>;
    static void Read(const Reader& reader, std::optional<T>& value) {
        value = reader.Value().IsNull() ? std::optional<T>() : engine::Read<T>(reader);
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

/// Plain data that may be null. For a pointer to an `Object` see "Links.h".
template <class T>
    requires(!std::derived_from<T, Object>)
struct Codec<std::shared_ptr<T>> {
    static void Read(const Reader& reader, std::shared_ptr<T>& value) {
        value = reader.Value().IsNull() ? nullptr : std::make_shared<T>(engine::Read<T>(reader));
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
struct Codec<std::vector<T>> {
    // Each item is read into a fresh value.
    static constexpr bool Plain = IsPlainValue<T> || IsPlainRecord<T>;
    static void Read(const Reader& reader, std::vector<T>& items) {
        items = std::vector<T>(reader.Items().size());
        for (size_t i = 0; i < items.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool item = false;
                ReadPart(reader.Item(i), item);
                items[i] = item;
            } else {
                ReadPart(reader.Item(i), items[i]);
            }
        }
    }

    static Json Write(const std::vector<T>& items) {
        Json list = Json::Array();
        for (const T& item : items) {
            list.Push(ToJson(item));
        }
        return list;
    }
};

template <class T, size_t Size>
struct Codec<std::array<T, Size>> {
    static constexpr bool Plain = IsPlainValue<T>;
    static void Read(const Reader& reader, std::array<T, Size>& items) {
        if (reader.Items().size() != Size) {
            reader.Fail("expected a list of " + std::to_string(Size));
        }
        for (size_t i = 0; i < Size; ++i) {
            Codec<T>::Read(reader.Item(i), items[i]);
        }
    }
};

/// An object whose member names are the keys: texts, decimal integers or enum names.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static void Read(const Reader& reader, OrderedMap<Key, Value>& map) {
        map.Clear();
        for (const Json::Member& member : reader.Members()) {
            const Reader entry = reader.Member(member);
            Key key{};
            try {
                key = ReadKey(entry, member.name);
            } catch (const LoadError&) {
                if (!reader.IsTolerant()) {
                    throw;
                }
                reader.Entry(member, member.name).AddFault(ReadFault::Kind::Dropped);
                continue;
            }
            if (reader.IsStrict() && map.Contains(key)) {
                entry.Fail("given twice");
            }
            if (reader.IsTolerant()) {
                // Named as the repairs name it, which may not be as stored: "Soft" for "0".
                const std::string name = EntryName(key);
                ReadPart(reader.Entry(member, name), map[key]);
            } else {
                Codec<Value>::Read(entry, map[key]);
            }
        }
    }

    static Json Write(const OrderedMap<Key, Value>& map) {
        Json::Members members;
        for (const auto& [key, value] : map) {
            members.push_back({KeyText(key), ToJson(value)});
        }
        return Json(std::move(members));
    }

private:
    static Key ReadKey(const Reader& entry, const std::string& name) {
        if constexpr (NamedEnum<Key>) {
            return static_cast<Key>(detail::ReadEnumKey(entry, name, DescribeEnum(Key{})));
        } else if constexpr (std::is_integral_v<Key>) {
            return detail::ReadIntegerKey(entry, name);
        } else {
            return name;
        }
    }
};

}  // namespace engine
