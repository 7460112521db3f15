#pragma once

#include "Engine/Core/Object.h"

namespace battlefield {

/// Gives each enemy's death a chance to heal the castle.
class CastleHealer final : public engine::Object {
public:
    /// Listens to the match's enemies until it ends, whoever holds the healer; later calls do nothing.
    void Initialize();
    /// Both add to what the healer has already.
    void AddRestorePoints(int points, int chancePercents);

private:
    void OnEnemyDeadAction() const;

    int _restoreHealthPoints = 0;
    int _chancePercents = 0;
    bool _isInitialized = false;
};

}  // namespace battlefield
