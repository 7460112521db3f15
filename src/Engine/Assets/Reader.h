#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Json.h"

namespace engine {

class ILinkScope;

/// Assets are strict: unknown members and enum numbers are errors. Saved records are lenient: they are
/// skipped and kept, and a null leaves the member's default.
enum class ReadMode { Strict, Lenient };

/// A stored value that a tolerant reading could not take as it stood, or a member that the text leaves
/// out. `path` names the member as "a.b[2].c[key]", the items of lists and the entries of maps in brackets,
/// and `stored` is its JSON text.
struct ReadFault {
    enum class Kind {
        Unreadable,  // of another type, or NaN: the value keeps what it held before the reading
        Bounded,     // a number beyond what its type holds: the value is the nearest bound
        Dropped,     // an entry whose key cannot be read: the map lacks it
        Unstated,    // a member that is missing, with no text, or null: it keeps its default. No fault of the
                     // text, but what an item does not state cannot tell it from another.
    };
    Kind kind;
    std::string path;
    std::string stored;
};

/// A JSON value together with where it came from, so that every error names the file and the path in it.
/// A reader of a member or an item refers to its parent and must not outlive it.
class Reader {
public:
    Reader(const Json& value, std::string_view file, ReadMode mode, std::string_view path = {},
           const ILinkScope* links = nullptr)
        : _value(value), _file(file), _mode(mode), _links(links), _name(path) {}

    /// A tolerant reader: a value that it cannot take fails only itself, is noted in `faults`, and leaves
    /// the rest of the reading to go on. Only a value that is not of the kind of its whole fails the read.
    Reader(const Json& value, std::string_view file, ReadMode mode, std::vector<ReadFault>& faults)
        : _value(value), _file(file), _mode(mode), _links(nullptr), _faults(&faults) {}

    const Json& Value() const { return _value; }
    bool IsStrict() const { return _mode == ReadMode::Strict; }
    /// The scene objects that a link can name, or null outside scenes and templates.
    const ILinkScope* Links() const { return _links; }

    // These fail when the value is of another kind. A tolerant reader brings a number beyond the range to
    // its nearest bound, unless `bounded` is false, and notes it.
    bool Bool() const;
    int64_t Integer(int64_t min, int64_t max, bool bounded = true) const;
    float Float() const;
    double Double() const;
    const std::string& Text() const;
    const Json::Array& Items() const;
    const Json::Members& Members() const;

    Reader Item(size_t index) const;
    Reader Member(std::string_view name) const;
    Reader Member(const Json::Member& member) const;
    /// The member as an entry of a map, whose key reads as `key`, which must outlive the reader.
    Reader Entry(const Json::Member& member, std::string_view key) const;

    bool IsTolerant() const { return _faults != nullptr; }
    /// Reads with `read(value)`. A tolerant reader that meets a value it cannot take puts back what
    /// `value` held, notes the fault, and returns false.
    template <class T, class Read>
    bool Tolerate(T& value, Read read) const {
        if constexpr (std::is_copy_assignable_v<T>) {
            if (_faults) {
                T before = value;
                try {
                    read(value);
                } catch (const LoadError&) {
                    value = std::move(before);
                    AddFault(ReadFault::Kind::Unreadable);
                    return false;
                }
                return true;
            }
        }
        read(value);
        return true;
    }
    /// Notes a value of this reader that the tolerant reading changed.
    void AddFault(ReadFault::Kind kind) const;
    /// Notes that the object of this reader has no member of that name.
    void AddMissing(std::string_view name) const;
    bool Has(std::string_view name) const { return _value.Find(name) != nullptr; }

    /// A text that is the path of a shipped file; fails when there is no such file.
    const std::string& FilePath() const;

    std::string_view File() const { return _file; }
    /// Like "children[2].ui::Text.size".
    std::string Path() const;
    /// Like "Presets[0][2].Slots[1]": the entries of maps in brackets, as a fault names them.
    std::string FaultPath() const;
    /// "<file>: <path>: <message>".
    std::string Describe(std::string_view message) const;
    /// Throws `LoadError`.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    Reader(const Json& value, const Reader& parent, std::string_view name, int index);

    std::string Path(bool entriesInBrackets) const;
    double Number() const;
    [[noreturn]] void FailExpecting(std::string_view kind) const;

    const Json& _value;
    std::string_view _file;
    ReadMode _mode;
    const ILinkScope* _links;
    std::vector<ReadFault>* _faults = nullptr;
    const Reader* _parent = nullptr;
    std::string_view _name;
    int _index = -1;
    bool _isEntry = false;
};

/// Lets loading go on after an error, so that one run reports them all.
class LoadErrors {
public:
    template <class Step>
    void Try(Step&& step) {
        try {
            step();
        } catch (const std::exception& error) {
            Add(error.what());
        }
    }

    void Add(std::string_view message);

    /// Throws one `LoadError` with a line for each error, if there were any.
    void ThrowIfAny() const;

private:
    std::string _lines;
};

}  // namespace engine
