/*
 * Turns JSON files into shared assets, handing out the same object however many links lead to it.
 * A path goes through Open, which parses the file once, and then through Build, which finds the
 * asset by the address of its JSON or makes it. Reading an asset's fields can lead back here
 * through ReadLink, so Build may run nested.
 */
#include "Engine/Assets/AssetLibrary.h"

#include <fmt/format.h>

#include "Engine/Assets/Files.h"
#include "Engine/Core/TypeName.h"

namespace engine {
namespace {

// "configs/enemies/Orc.json" gives "Orc". Without a slash, rfind returns npos and adding 1 wraps
// to 0, so nothing is cut.
std::string Stem(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

void RequireType(const Reader& reader, const Asset& asset, const WantedType& wanted) {
    if (!wanted.accepts(asset)) {
        reader.Fail(
            fmt::format("a {} is no {}", QualifiedTypeName(typeid(asset)), QualifiedTypeName(wanted.type)));
    }
}

}  // namespace

bool AssetLibrary::FileExists(std::string_view path) {
    return _existing.contains(path) || (Service<IFiles>().Exists(path) && _existing.emplace(path).second);
}

Reader AssetLibrary::Open(std::string_view path) {
    auto document = _documents.find(path);
    if (document == _documents.end()) {
        if (!FileExists(path)) {
            throw LoadError(fmt::format("{}: there is no such file", path));
        }
        // Map nodes never move, so the reader returned below and the JSON addresses that key
        // _assets stay good while other files are added.
        document = _documents.emplace(path, Json::Parse(Service<IFiles>().Read(path), path)).first;
    }
    return {document->second, document->first, ReadMode::Strict};
}

Asset& AssetLibrary::Load(std::string_view path, const WantedType& wanted) {
    const Reader file = Open(path);
    // Built as any asset and checked afterwards, because one that is already listed comes back
    // from Build without a look at the wanted type.
    Asset& asset = Build(file, WantedType::Of<Asset>());
    RequireType(file, asset, wanted);
    return asset;
}

Asset& AssetLibrary::ReadLink(const Reader& reader, const WantedType& wanted) {
    const bool isInPlace = reader.Value().IsObject();
    // A linked file is loaded as any asset, so that a wrong type is reported at the field that
    // links to it.
    Asset& asset = isInPlace ? Build(reader, wanted) : Load(reader.FilePath(), WantedType::Of<Asset>());
    RequireType(reader, asset, wanted);
    return asset;
}

Asset& AssetLibrary::Build(const Reader& reader, const WantedType& wanted) {
    if (const auto found = _assets.find(&reader.Value()); found != _assets.end()) {
        return *found->second;
    }
    const auto asset = std::dynamic_pointer_cast<Asset>(detail::CreateNamed(reader, wanted));
    if (!asset) {
        reader.Fail("only an asset can stand here");
    }
    asset->_assetName = Stem(reader.File());
    // Listed before it is read, so that assets can link to each other in a circle.
    _assets[&reader.Value()] = asset.get();
    _owned.push_back(asset);
    try {
        // Without the scene's links: the asset is shared by every instance of a template.
        const std::string path = reader.Path();
        detail::ReadFields(Reader(reader.Value(), reader.File(), ReadMode::Strict, path), *asset);
        asset->WhenLoaded();
    } catch (const LoadError&) {
        // Unlisted, so that the next load builds it anew. _owned still holds the object, so a link
        // taken to it meanwhile does not dangle.
        _assets.erase(&reader.Value());
        throw;
    } catch (const std::exception& error) {
        _assets.erase(&reader.Value());
        reader.Fail(error.what());
    }
    return *asset;
}

}  // namespace engine
