#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Links.h"
#include "Engine/Core/Registry.h"

namespace engine {

/// Reads each shipped JSON file once and owns the assets made from them. Failures are `LoadError`s.
class AssetLibrary {
public:
    bool FileExists(std::string_view path);

    /// A strict reader of the whole file. It stays valid as long as the game.
    Reader Open(std::string_view path);

    Asset& Load(std::string_view path, const WantedType& wanted);

    /// The asset that a field names by its path or holds in place.
    Asset& ReadLink(const Reader& reader, const WantedType& wanted);

    /// Takes over an asset that was made in code.
    void Adopt(std::shared_ptr<Asset> asset) { _owned.push_back(std::move(asset)); }

private:
    Asset& Build(const Reader& reader, const WantedType& wanted);

    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };

    std::unordered_set<std::string, PathHash, std::equal_to<>> _existing;
    std::map<std::string, Json, std::less<>> _documents;
    std::map<const Json*, Asset*> _assets;  // by the JSON they were read from
    std::vector<std::shared_ptr<Asset>> _owned;
};

/// The asset in that file: `LoadAsset<EnemyConfig>("configs/enemies/Orc.json")`.
template <class T>
Ref<T> LoadAsset(std::string_view path) {
    return dynamic_cast<T&>(Single<AssetLibrary>().Load(path, WantedType::Of<T>()));
}

/// A new, empty asset that lives as long as a loaded one.
template <class T>
Ref<T> CreateAsset() {
    const auto asset = std::make_shared<T>();
    Single<AssetLibrary>().Adopt(asset);
    return asset;
}

}  // namespace engine
