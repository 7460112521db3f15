#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Json.h"

namespace engine {

class ILinkScope;

/// Assets are strict: unknown members and enum numbers are errors. Saved records are lenient: they are
/// skipped and kept, and a null leaves the member's default.
enum class ReadMode { Strict, Lenient };

/// A JSON value together with where it came from, so that every error names the file and the path in it.
/// A reader of a member or an item refers to its parent and must not outlive it.
class Reader {
public:
    Reader(const Json& value, std::string_view file, ReadMode mode, std::string_view path = {},
           const ILinkScope* links = nullptr)
        : _value(value), _file(file), _mode(mode), _links(links), _name(path) {}

    const Json& Value() const { return _value; }
    bool IsStrict() const { return _mode == ReadMode::Strict; }
    /// The scene objects that a link can name, or null outside scenes and templates.
    const ILinkScope* Links() const { return _links; }

    // These fail when the value is of another kind.
    bool Bool() const;
    int64_t Integer(int64_t min, int64_t max) const;
    float Float() const;
    double Double() const;
    const std::string& Text() const;
    const Json::Array& Items() const;
    const Json::Members& Members() const;

    Reader Item(size_t index) const;
    Reader Member(std::string_view name) const;
    Reader Member(const Json::Member& member) const;
    bool Has(std::string_view name) const { return _value.Find(name) != nullptr; }

    /// A text that is the path of a shipped file; fails when there is no such file.
    const std::string& FilePath() const;

    std::string_view File() const { return _file; }
    /// Like "children[2].ui::Text.size".
    std::string Path() const;
    /// "<file>: <path>: <message>".
    std::string Describe(std::string_view message) const;
    /// Throws `LoadError`.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    Reader(const Json& value, const Reader& parent, std::string_view name, int index);

    [[noreturn]] void FailExpecting(std::string_view kind) const;

    const Json& _value;
    std::string_view _file;
    ReadMode _mode;
    const ILinkScope* _links;
    const Reader* _parent = nullptr;
    std::string_view _name;
    int _index = -1;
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
