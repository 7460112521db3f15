// Mends values that read well but cannot be true, and those that a tolerant reading could not take, narrowly,
// and notes each repair. The field lists drive the enum checks and the read faults; the rest are rules stated
// per member by the owner of the data.
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/Assets/DequeCodec.h"

namespace engine {

class Mender {
public:
    /// `subject` opens every note, such as the key of a record. `faults` are those of the tolerant reading of
    /// the value to mend, which `Enums` puts right.
    explicit Mender(std::string subject, std::vector<ReadFault> faults = {}) : _subject(std::move(subject)) {
        for (ReadFault& fault : faults) {
            if (fault.kind == ReadFault::Kind::Unstated) {
                _unstated.insert(std::move(fault.path));
            } else {
                _faults.push_back(std::move(fault));
            }
        }
    }

    /// One line per repair: the subject, the member, and the value before and after.
    const std::vector<std::string>& Notes() const { return _notes; }

    /// The member that tells what an item of a list or map is about. When its number is unknown, or its
    /// stored value could not be read as it stood, the item leaves, rather than the member taking a default
    /// that would name something else.
    template <class Owner, class Member>
    void Identity(Member Owner::* member) {
        Owner owner{};
        const std::ptrdiff_t offset = Offset(owner, owner.*member);
        _identities.insert({std::type_index(typeid(Owner)), offset});
        auto visit = [&](FieldNames names, auto&... fields) {
            size_t index = 0;
            (AddIdentityName<Owner>(offset, names[index++], Offset(owner, fields)), ...);
        };
        FieldAccess::Visit(owner, visit);
    }

    /// The items of `Owner` are one of each identity in their lists. An item that leaves a member of its
    /// identity out, or null, reads as the member's default, which may name what another item states: then
    /// it leaves whole, with its one note, and the item that states the identity stays as it is.
    template <class Owner>
    void OneOfEach() {
        _oneOfEach.insert(std::type_index(typeid(Owner)));
    }

    /// Every enum number outside its enumeration, and every value that the reading could not take,
    /// wherever it is in `value`: a member takes its value in `fallback`, a field of an item its default, an
    /// entry of a map the fallback's entry of its key, and otherwise an item of a list or an entry of a map
    /// whose key, value or identity is unknown or unreadable leaves. A number that the reading brought to
    /// its bound keeps it.
    template <class T>
    void Enums(const std::string& member, T& value, const T& fallback) {
        Sweep(member, value, fallback);
        for (const ReadFault& fault : std::exchange(_faults, {})) {
            const bool dropped = fault.kind == ReadFault::Kind::Dropped;
            Note(fault.path, fault.stored, dropped ? "removed" : "its default");
        }
        // They name items by their places as read, which the repairs after this one change.
        _unstated.clear();
    }

    /// Brings a number into [low, high].
    template <class T>
    void Clamp(const std::string& member, T& value, T low, T high) {
        const T clamped = std::clamp(value, low, high);
        Set(member, value, clamped);
    }

    /// Gives the member its fallback unless `isTrue` accepts it.
    template <class T, class Test>
    void ResetUnless(const std::string& member, T& value, const T& fallback, Test isTrue) {
        if (!isTrue(value)) {
            Set(member, value, fallback);
        }
    }

    /// Removes the items that `keep(index, item)` refuses. The index is the item's place as it was read.
    template <class List, class Keep>
    void KeepItems(const std::string& member, List& list, Keep keep) {
        List kept;
        for (size_t index = 0; index < list.size(); ++index) {
            if (keep(index, list[index])) {
                kept.push_back(std::move(list[index]));
            } else {
                Dropped(Item(member, index), list[index]);
            }
        }
        list = std::move(kept);
    }

    /// Removes the entries that `keep(key, value)` refuses.
    template <class Key, class Value, class Keep>
    void KeepEntries(const std::string& member, OrderedMap<Key, Value>& map, Keep keep) {
        for (const Key& key : map.Keys()) {
            if (!keep(key, map.At(key))) {
                Dropped(Entry(member, key), map.At(key));
                map.Remove(key);
            }
        }
    }

    /// Puts back each entry of `needed` that the map lacks, with its value there.
    template <class Key, class Value>
    void Restore(const std::string& member, OrderedMap<Key, Value>& map,
                 const OrderedMap<Key, Value>& needed) {
        for (const auto& [key, value] : needed) {
            if (!map.Contains(key)) {
                Note(Entry(member, key), "missing", Text(value));
                map.Add(key, value);
            }
        }
    }

    /// Appends each item of `needed` whose kind, as `kindOf` tells, the list lacks.
    template <class List, class KindOf>
    void Restore(const std::string& member, List& list, const List& needed, KindOf kindOf) {
        for (const auto& item : needed) {
            if (std::ranges::none_of(list, [&](const auto& held) { return kindOf(held) == kindOf(item); })) {
                Note(Item(member, list.size()), "missing", Text(item));
                list.push_back(item);
            }
        }
    }

    /// Appends `value`, which the list lacked.
    template <class List, class Value>
    void Append(const std::string& member, List& list, Value value) {
        Note(Item(member, list.size()), "missing", Text(value));
        list.push_back(std::move(value));
    }

    template <class Key>
    static std::string Entry(const std::string& member, const Key& key) {
        return member + "[" + EntryName(key) + "]";
    }
    static std::string Item(const std::string& member, size_t index) {
        return member + "[" + std::to_string(index) + "]";
    }
    static std::string FieldPath(const std::string& owner, std::string_view name) {
        return owner.empty() ? std::string(name) : owner + "." + std::string(name);
    }

private:
    template <class T>
    static std::string Text(const T& value) {
        return ToJson(value).Dump();
    }

    template <class T>
    static constexpr bool IsList = false;
    template <class T>
    static constexpr bool IsList<std::vector<T>> = true;
    template <class T>
    static constexpr bool IsList<std::deque<T>> = true;

    template <class T>
    static constexpr bool IsOptional = false;
    template <class T>
    static constexpr bool IsOptional<std::optional<T>> = true;

    template <class T>
    static constexpr bool IsMap = false;
    template <class Key, class Value>
    static constexpr bool IsMap<OrderedMap<Key, Value>> = true;

    template <class Owner, class Member>
    static std::ptrdiff_t Offset(const Owner& owner, const Member& member) {
        return reinterpret_cast<const std::byte*>(&member) - reinterpret_cast<const std::byte*>(&owner);
    }

    /// Compares the stored forms, which every value has.
    /// A member that the reading could not take as stored keeps its one note, which names the stored value.
    template <class T>
    void Set(const std::string& member, T& value, const T& fixed) {
        std::string was = Text(value);
        std::string now = Text(fixed);
        if (was == now) {
            return;
        }
        value = fixed;
        if (const auto read = _readNotes.find(member); read != _readNotes.end()) {
            _notes[read->second.note] = NoteText(member, read->second.stored, now);
        } else {
            Note(member, was, now);
        }
    }

    template <class T>
    void Dropped(const std::string& member, const T& value) {
        const std::optional<ReadFault> fault = TakeFault(member);
        Note(member, fault ? fault->stored : StoredText(member, value), "removed");
    }

    /// The value's stored form, with its members that could not be read as they were stored. The faults
    /// within the value go with it, as it leaves whole.
    template <class T>
    std::string StoredText(const std::string& member, const T& value) {
        Json json = ToJson(value);
        std::erase_if(_faults, [&](const ReadFault& fault) {
            if (!IsWithin(fault.path, member)) {
                return false;
            }
            const std::string_view name = std::string_view(fault.path).substr(member.size() + 1);
            if (json.IsObject() && fault.path[member.size()] == '.' &&
                name.find_first_of(".[") == std::string_view::npos) {
                try {
                    json.Set(std::string(name), Json::Parse(fault.stored));
                } catch (const LoadError&) {
                    // Not a text that can be stored, such as NaN: the value shows as it was read.
                }
            }
            return true;
        });
        return json.Dump();
    }

    static bool IsWithin(const std::string& path, const std::string& member) {
        return path.size() > member.size() && path.starts_with(member) &&
               (path[member.size()] == '.' || path[member.size()] == '[');
    }

    std::optional<ReadFault> TakeFault(const std::string& member) {
        const auto found = std::ranges::find(_faults, member, &ReadFault::path);
        if (found == _faults.end()) {
            return std::nullopt;
        }
        ReadFault fault = std::move(*found);
        _faults.erase(found);
        return fault;
    }

    bool IsUnreadable(const std::string& member) const {
        return std::ranges::any_of(_faults, [&](const ReadFault& fault) {
            return fault.path == member && fault.kind == ReadFault::Kind::Unreadable;
        });
    }

    void Note(const std::string& member, const std::string& was, const std::string& now) {
        _notes.push_back(NoteText(member, was, now));
    }

    std::string NoteText(const std::string& member, const std::string& was, const std::string& now) const {
        return _subject + ": " + member + " was " + was + ", is now " + now;
    }

    template <class E>
    static bool IsKnown(E value) {
        return DescribeEnum(value).Has(static_cast<int>(value));
    }

    /// Mends `value` in place; false when it is an item that must leave its list or map.
    template <class T>
    bool Sweep(const std::string& member, T& value, const T& fallback) {
        if (const std::optional<ReadFault> fault = TakeFault(member)) {
            _readNotes[member] = {_notes.size(), fault->stored};
            if (fault->kind == ReadFault::Kind::Unreadable) {
                Note(member, fault->stored, Text(fallback));
                value = fallback;
                return true;
            }
            Note(member, fault->stored, Text(value));
        }
        if constexpr (NamedEnum<T>) {
            if (!IsKnown(value)) {
                Set(member, value, fallback);
            }
        } else if constexpr (HasFields<T>) {
            return SweepFields(member, value, fallback);
        } else if constexpr (IsOptional<T>) {
            using Inner = typename T::value_type;
            // An unknown enum leaves its optional as the fallback has it, which may be empty.
            if constexpr (NamedEnum<Inner>) {
                if (value && !IsKnown(*value)) {
                    Set(member, value, fallback);
                }
            } else if (value && !Sweep(member, *value, fallback ? *fallback : Inner{})) {
                Note(member, StoredText(member, *value), Text(fallback));
                value = fallback;
            }
        } else if constexpr (IsList<T>) {
            const std::set<std::string> stated = StatedIdentities(member, value);
            KeepItems(member, value, [&](size_t index, auto& item) {
                const std::string path = Item(member, index);
                return !IsNamedByAnother(path, item, stated) && SweepItem(path, item);
            });
        } else if constexpr (IsMap<T>) {
            KeepEntries(member, value, [&](const auto& key, auto& entry) {
                const std::string path = Entry(member, key);
                if (const auto* first = fallback.Find(key); first && !IsKnownItem(path, entry)) {
                    const std::optional<ReadFault> fault = TakeFault(path);
                    Note(path, fault ? fault->stored : Text(entry), Text(*first));
                    entry = *first;
                    return true;
                }
                return KeyIsKnown(key) && SweepItem(path, entry);
            });
        }
        return true;
    }

    /// False for an item that the reading could not take, or an enum item without a name.
    template <class T>
    bool IsKnownItem(const std::string& member, const T& item) const {
        if constexpr (NamedEnum<T>) {
            if (!IsKnown(item)) {
                return false;
            }
        }
        return !IsUnreadable(member);
    }

    template <class Key>
    static bool KeyIsKnown(const Key& key) {
        if constexpr (NamedEnum<Key>) {
            return IsKnown(key);
        } else {
            return true;
        }
    }

    /// An item has no fallback of its own: an unknown enum item leaves, and a class item falls back to its
    /// defaults field by field.
    template <class T>
    bool SweepItem(const std::string& member, T& item) {
        if (!IsKnownItem(member, item)) {
            return false;
        }
        if constexpr (NamedEnum<T>) {
            return true;
        } else {
            return Sweep(member, item, T{});
        }
    }

    template <class T>
    bool SweepFields(const std::string& member, T& object, const T& fallback) {
        if (!HasKnownIdentities(member, object)) {
            return false;
        }
        bool keep = true;
        auto visit = [&](FieldNames names, auto&... fields) {
            size_t index = 0;
            (SweepField(member, names[index++], object, fields, fallback, keep), ...);
        };
        FieldAccess::Visit(object, visit);
        return keep;
    }

    /// False when a member that tells what `object` is about is unknown or could not be read. Its members
    /// are looked at before any other is mended, since the object then leaves whole.
    template <class T>
    bool HasKnownIdentities(const std::string& member, T& object) {
        bool known = true;
        auto visit = [&](FieldNames names, auto&... fields) {
            size_t index = 0;
            ((known = known && IsKnownIdentity(member, names[index++], object, fields)), ...);
        };
        FieldAccess::Visit(object, visit);
        return known;
    }

    template <class Owner>
    void AddIdentityName(std::ptrdiff_t identity, std::string_view name, std::ptrdiff_t offset) {
        if (offset == identity) {
            _identityNames[std::type_index(typeid(Owner))].emplace_back(name);
        }
    }

    template <class T>
    const std::vector<std::string>& IdentityNames() const {
        static const std::vector<std::string> none;
        const auto found = _identityNames.find(std::type_index(typeid(T)));
        return found == _identityNames.end() ? none : found->second;
    }

    /// The texts of an item's identity members as read, and whether the item states each of them in a form
    /// that can be read.
    struct ItemIdentity {
        std::string text;
        bool isStated = true;
        bool isReadable = true;
    };

    template <class T>
    ItemIdentity IdentityOf(const std::string& path, const T& item) const {
        ItemIdentity identity;
        const Json json = ToJson(item);
        for (const std::string& name : IdentityNames<T>()) {
            const std::string member = FieldPath(path, name);
            identity.isStated = identity.isStated && !_unstated.contains(member);
            identity.isReadable =
                identity.isReadable && std::ranges::find(_faults, member, &ReadFault::path) == _faults.end();
            const Json* value = json.Find(name);
            identity.text += (value ? value->Dump() : "") + ",";
        }
        return identity;
    }

    /// Of a list whose items are one of each identity, the identities that its items state.
    template <class List>
    std::set<std::string> StatedIdentities(const std::string& member, const List& list) const {
        using Element = typename List::value_type;
        std::set<std::string> stated;
        if (_oneOfEach.contains(std::type_index(typeid(Element)))) {
            for (size_t index = 0; index < list.size(); ++index) {
                const ItemIdentity identity = IdentityOf(Item(member, index), list[index]);
                if (identity.isStated && identity.isReadable) {
                    stated.insert(identity.text);
                }
            }
        }
        return stated;
    }

    /// Whether the item leaves out a part of its identity, and another item of its list states the identity
    /// that it reads as.
    template <class T>
    bool IsNamedByAnother(const std::string& path, const T& item, const std::set<std::string>& stated) const {
        if (stated.empty()) {
            return false;
        }
        const ItemIdentity identity = IdentityOf(path, item);
        return !identity.isStated && stated.contains(identity.text);
    }

    template <class T, class Field>
    bool IsKnownIdentity(const std::string& owner, std::string_view name, const T& object,
                         const Field& field) {
        if (!_identities.contains({std::type_index(typeid(T)), Offset(object, field)})) {
            return true;
        }
        if (std::ranges::find(_faults, FieldPath(owner, name), &ReadFault::path) != _faults.end()) {
            return false;
        }
        if constexpr (NamedEnum<Field>) {
            return IsKnown(field);
        } else {
            return true;
        }
    }

    template <class T, class Field>
    void SweepField(const std::string& owner, std::string_view name, T& object, Field& field,
                    const T& fallback, bool& keep) {
        if (!keep) {
            return;
        }
        const std::ptrdiff_t offset = Offset(object, field);
        const Field& fallbackField =
            *reinterpret_cast<const Field*>(reinterpret_cast<const std::byte*>(&fallback) + offset);
        if (!Sweep(FieldPath(owner, name), field, fallbackField)) {
            keep = false;
        }
    }

    struct ReadNote {
        size_t note;
        std::string stored;
    };

    std::string _subject;
    std::vector<ReadFault> _faults;
    std::set<std::string> _unstated;             // the members that the text leaves out
    std::map<std::string, ReadNote> _readNotes;  // by member
    std::vector<std::string> _notes;
    std::set<std::pair<std::type_index, std::ptrdiff_t>> _identities;
    std::map<std::type_index, std::vector<std::string>> _identityNames;
    std::set<std::type_index> _oneOfEach;
};

}  // namespace engine
