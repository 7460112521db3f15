#pragma once

#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Ref.h"

namespace engine {

/// The base of configs and other shared data. An asset is loaded once and lives as long as the game.
/// Its JSON names its class under "type"; a `Ref` to it is the file's path, or the asset written in place.
class Asset : public Object {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    /// The file's name without folder and extension.
    const std::string& AssetName() const { return _assetName; }

protected:
    /// Runs once the fields are read. Throw to refuse them; the message gets the file's name.
    virtual void WhenLoaded() {}

private:
    friend class AssetLibrary;

    std::string _assetName;
};

}  // namespace engine
