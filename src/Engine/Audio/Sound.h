#pragma once

#include <memory>
#include <string>

#include "Engine/Assets/Fields.h"

namespace engine {

/// One sound file, as a value that is cheap to copy and may be empty. In JSON it is a path under the
/// assets, such as "audio/click.ogg", or null. `SoundManager` plays it.
class Sound {
public:
    Sound() = default;

    /// Reads each file once. Throws if it is missing or is neither Ogg nor WAV.
    static Sound Load(const std::string& path);

    explicit operator bool() const { return _bytes != nullptr; }
    bool operator==(const Sound& other) const { return _path == other._path; }

    const std::string& Path() const { return _path; }
    /// The file as it is stored. Throws for an empty sound.
    const std::string& Bytes() const;

private:
    std::string _path;
    std::shared_ptr<const std::string> _bytes;
};

template <>
struct Codec<Sound> {
    static void Read(const Reader& reader, Sound& value);
};

}  // namespace engine
