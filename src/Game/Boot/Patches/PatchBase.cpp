/*
 * Limits level loops to 1000 steps: level 35 stays 35, level 1200 gives 1000.
 */
#include "Game/Boot/Patches/PatchBase.h"

#include "Game/Boot/GameData/GameDataService.h"

namespace boot {

int PatchBase::LevelsToWalk() {
    constexpr int MostLevels = 1000;
    return std::min(GameDataService::Instance().PlayerProgress().Level(), MostLevels);
}

}  // namespace boot
