/*
 * Registers the animation configs and derives the dog pawn's speed from the length of its move.
 */
#include "Game/Legacy/Figures/FigureAnimationConfigs.h"

#include "Engine/Assets/Register.h"

namespace legacy {

ENGINE_REGISTER(BishopAnimationConfig)
ENGINE_REGISTER(RookAnimationConfig)
ENGINE_REGISTER(QueenAnimationConfig)
ENGINE_REGISTER(PawnDogAnimationConfig)

float PawnDogAnimationConfig::GetSpeed(float moveDistance, float cellSize) const {
    // Counts 1 and 3 with cells of 2 give 6, so a move of 3 gets the speed halfway.
    const float longest =
        std::max(static_cast<float>(minCellCount) * cellSize, static_cast<float>(maxCellCount) * cellSize);
    return engine::Lerp(minMoveSpeed, maxMoveSpeed, engine::InverseLerp(0, longest, moveDistance));
}

}  // namespace legacy
