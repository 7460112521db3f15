#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/MatchData/DeckSpell.h"
#include "Game/Common/LoggerSystem/Match/PlayerInfo.h"

namespace casting {
class SpellCollectionConfig;
}

namespace common {

/// The base of the components that keep one analytics recording for each match.
class CoreLogger : public engine::Component {
public:
    virtual void StartLogRecording() = 0;
    virtual void StopLogRecording() = 0;
    virtual void LogCastSpell(boot::SpellId /*spellId*/, int /*spellLevel*/) {}

    bool IsMoveRecordingEnabled() const { return _isMoveRecordingEnabled; }
    void EnableMoveRecording(bool enable) { _isMoveRecordingEnabled = enable; }

    /// Throws for a spell that the catalogue lacks.
    PlayerInfo CreatePlayerInfo(const std::vector<battlefield::DeckSpell>& deckSpells, int playerLevel) const;

protected:
    /// Raises the player's match counter and saves it. Returns the new match's id.
    int CountMatch();

private:
    engine::Ref<casting::SpellCollectionConfig> spellCollectionConfigs;
    bool _isMoveRecordingEnabled = false;

    ENGINE_FIELDS(CoreLogger, spellCollectionConfigs)
};

}  // namespace common
