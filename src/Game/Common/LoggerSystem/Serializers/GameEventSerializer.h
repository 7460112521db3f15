#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Errors.h"
#include "Engine/Core/TypeName.h"
#include "Game/Common/LoggerSystem/GameEvent.h"

namespace common {

/// Writes game events as text.
class IGameEventSerializer {
public:
    virtual ~IGameEventSerializer() = default;

    /// Throws `NotSupportedError` for a kind of record that it has no form for.
    virtual std::string Serialize(const IGameEvent& gameEvent) const = 0;
};

class NotSupportedError final : public engine::Error {
public:
    NotSupportedError(const std::string& form, const IGameEvent& gameEvent)
        : Error(form + " serialization not supported for game event type: " +
                engine::QualifiedTypeName(typeid(gameEvent))) {}
};

}  // namespace common
