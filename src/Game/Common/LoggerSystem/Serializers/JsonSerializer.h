#pragma once

#include <string>
#include <string_view>

#include "Engine/Assets/Codec.h"
#include "Game/Common/LoggerSystem/Serializers/GameEventSerializer.h"

namespace common {

/// Turns records into JSON and back. Null members are left out, and unknown ones skipped.
class JsonSerializer final : public IGameEventSerializer {
public:
    /// Knows the board game's start, finish, move and spell records.
    std::string Serialize(const IGameEvent& gameEvent) const override;

    template <class T>
        requires(!std::derived_from<T, IGameEvent>)
    std::string Serialize(const T& data) const {
        return Write(engine::ToJson(data));
    }

    /// Throws `LoadError`, naming `source`.
    template <class T>
    T Deserialize(std::string_view json, std::string_view source = "JSON") const {
        return engine::FromJsonText<T>(json, source, engine::ReadMode::Lenient);
    }

private:
    static std::string Write(const engine::Json& json);
};

}  // namespace common
