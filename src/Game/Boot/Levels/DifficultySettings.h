#pragma once

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"

namespace boot {

/// How a stage scales its enemies.
struct DifficultySettings {
    float healthFactor = 1;
    float speedFactor = 1;
    float attackFactor = 1;
    float waveHpUp = 0;  // the share of health that each wave after the first adds

    /// The mean of the three factors, in percent.
    int GetTotalDifficulty() const {
        return engine::FloorToInt((healthFactor + speedFactor + attackFactor) / 3 * 100);
    }

    float CalculateHealthFactor(int waveNumber, bool isBoss) const {
        return isBoss ? 1 : healthFactor * (waveHpUp * static_cast<float>(waveNumber - 1) + 1);
    }

    ENGINE_FIELDS(DifficultySettings, healthFactor, speedFactor, attackFactor, waveHpUp)
};

}  // namespace boot
