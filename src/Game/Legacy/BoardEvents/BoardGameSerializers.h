#pragma once

#include "Game/Common/LoggerSystem/Serializers/GameEventSerializer.h"

namespace legacy {

/// Writes the board game's moves and spells as comma-separated lines.
class CsvGameEventSerializer final : public common::IGameEventSerializer {
public:
    std::string Serialize(const common::IGameEvent& gameEvent) const override;
};

/// Writes the board game's moves, spells, starts and finishes as log lines, in local time.
class StringGameEventSerializer final : public common::IGameEventSerializer {
public:
    std::string Serialize(const common::IGameEvent& gameEvent) const override;
};

}  // namespace legacy
