/*
 * Turns JSON values into live objects, links and bound calls for the codecs of reference, shared
 * pointer and event fields. A link goes either to the asset library or to the scope of the scene
 * or template being built, depending on its form. An owned record is created and type-checked
 * first, and its fields are filled afterwards. Bad input ends in the reader's Fail, so callers get
 * a usable result or an allowed null.
 */
#include "Engine/Assets/Links.h"

#include <fmt/format.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/TypeName.h"

namespace engine::detail {
namespace {

const ILinkScope& LinkScope(const Reader& reader) {
    if (!reader.Links()) {
        reader.Fail("only scenes and templates can link to a scene object; an asset's path ends in .json");
    }
    return *reader.Links();
}

std::vector<Object*> Candidates(const Reader& reader, std::string_view path) {
    return LinkScope(reader).Candidates(reader, path);
}

}  // namespace

Object* ReadLink(const Reader& reader, const WantedType& wanted, bool isRequired) {
    if (reader.Value().IsNull()) {
        if (isRequired) {
            reader.Fail("this link is required");
        }
        return nullptr;
    }
    // The object test comes first, so an asset written in place is never asked for its text.
    if (reader.Value().IsObject() || reader.Text().ends_with(".json")) {
        return &Single<AssetLibrary>().ReadLink(reader, wanted);
    }
    if (Object* found = LinkScope(reader).FirstAccepted(reader, reader.Text(), wanted)) {
        return found;
    }
    reader.Fail(fmt::format("'{}' has no {}", reader.Text(), QualifiedTypeName(wanted.type)));
}

std::shared_ptr<Object> CreateNamed(const Reader& reader, const WantedType& wanted) {
    // Without "type" the wanted class itself is made; if that is not registered, the name becomes
    // necessary.
    const TypeInfo* info = reader.Has("type") ? nullptr : Types::Find(wanted.type);
    if (!info) {
        const Reader name = reader.Member("type");
        info = Types::Find(name.Text());
        if (!info) {
            name.Fail(fmt::format("unknown type '{}'", name.Text()));
        }
    }
    std::shared_ptr<Object> object = info->create();
    // The cast in the shared pointer codec is static and relies on this test.
    if (!wanted.accepts(*object)) {
        reader.Fail(
            fmt::format("a {} is no {}", QualifiedTypeName(*info->type), QualifiedTypeName(wanted.type)));
    }
    return object;
}

void ReadFields(const Reader& reader, Object& object) {
    // typeid gives the object's actual class, so fields of derived classes are read too.
    Types::Find(typeid(object))->fields(object).Read({&reader, 1}, "type");
}

std::shared_ptr<Object> ReadOwned(const Reader& reader, const WantedType& wanted) {
    if (reader.Value().IsNull()) {
        return nullptr;
    }
    std::shared_ptr<Object> object = CreateNamed(reader, wanted);
    ReadFields(reader, *object);
    return object;
}

BoundCall ReadCall(const Reader& reader) {
    const bool hasArgument = reader.Value().IsObject();
    const std::string_view text = hasArgument ? reader.Member("call").Text() : reader.Text();
    // "Menu.Panel.Open" splits at the last dot into "Menu.Panel" and "Open". Without a dot, npos +
    // 1 wraps to 0, so the whole text is the method.
    const size_t dot = text.rfind('.');
    const std::string_view method = text.substr(dot + 1);
    const std::string_view path = dot == std::string_view::npos ? "^" : text.substr(0, dot);
    for (Object* candidate : Candidates(reader, path)) {
        if (const ActionInfo* action = Types::FindAction(*candidate, method)) {
            // The first candidate with the method decides: a mismatch fails here instead of trying
            // later candidates.
            if (action->takesArgument != hasArgument) {
                reader.Fail(
                    fmt::format("'{}' takes {} argument", method, action->takesArgument ? "an" : "no"));
            }
            return {candidate, action->bind(*candidate, hasArgument ? reader.Member("with") : reader)};
        }
    }
    reader.Fail(fmt::format("found no registered method for '{}'", text));
}

}  // namespace engine::detail
