/*
 * Loads sound files through a cache keyed by path, and hands out copies that share one block of
 * bytes.
 */
#include "Engine/Audio/Sound.h"

#include <map>

#include "Engine/Assets/FileValue.h"
#include "Engine/Assets/Files.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Registry.h"

namespace engine {
namespace {

struct LoadedSounds {
    std::map<std::string, Sound> byPath;
};

}  // namespace

Sound Sound::Load(const std::string& path) {
    // `operator[]` inserts an empty sound first. If reading or the check below throws, it stays
    // empty, and the next call tries again.
    Sound& sound = Single<LoadedSounds>().byPath[path];
    if (!sound) {
        std::string bytes = Service<IFiles>().Read(path);
        if (!bytes.starts_with("OggS") && !bytes.starts_with("RIFF")) {
            throw LoadError(path + " is neither an Ogg nor a WAV file");
        }
        sound._path = path;
        sound._bytes = std::make_shared<const std::string>(std::move(bytes));
    }
    return sound;
}

const std::string& Sound::Bytes() const {
    return Require(_bytes, "sound");
}

void Codec<Sound>::Read(const Reader& reader, Sound& value) {
    value = ReadFileValue<Sound>(reader);
}

}  // namespace engine
