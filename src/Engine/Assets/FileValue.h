#pragma once

#include "Engine/Assets/Reader.h"
#include "Engine/Core/Errors.h"

namespace engine {

/// Reads a value that JSON gives as null or as the path of a shipped file, through `T::Load(path)`.
template <class T>
T ReadFileValue(const Reader& reader) {
    if (reader.Value().IsNull()) {
        return {};
    }
    const std::string& path = reader.FilePath();
    try {
        return T::Load(path);
    } catch (const Error& error) {
        reader.Fail(error.what());
    }
}

}  // namespace engine
