/*
 * Turns the enemies of a stage into lines on screen. The overload for variants looks up their
 * configs, leaves out the special ones and passes the rest to the other overload, which orders
 * them and fills the lines. Lines are created on demand and kept in `_spawnedLines`, where a
 * line's index matches that of its enemy.
 */
#include "Game/Flow/UIScripts/StageInfo/EnemyInfoList.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Battlefield/GameUnits/EnemyConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Flow/UIScripts/StageInfo/EnemyInfoLine.h"

namespace flow {

ENGINE_REGISTER(EnemyInfoList)

void EnemyInfoList::SetUp(const std::vector<battlefield::EnemyVariant>& enemies) {
    engine::Guarded([&] {
        std::vector<engine::Ref<battlefield::EnemyConfig>> ordinary;
        for (const battlefield::EnemyVariant variant : enemies) {
            if (const auto enemy = config->GetEnemyConfig(variant); enemy && !enemy->isSpecial) {
                ordinary.push_back(enemy);
            }
        }
        SetUp(std::move(ordinary));
    });
}

void EnemyInfoList::SetUp(std::vector<engine::Ref<battlefield::EnemyConfig>> enemies) {
    if (enemies.empty()) {
        // An empty list is logged but not refused: the loops below still run and hide the lines of
        // the former stage.
        common::Logger::LogError(this, "No enemies to display");
    }
    // Skeletons open most stages, so the list leads with something less familiar.
    if (enemies.size() >= 2 && enemies[0]->variant == battlefield::EnemyVariant::Skeleton) {
        std::swap(enemies[0], enemies[1]);
    }
    for (int index = 0; index < engine::Count(enemies); ++index) {
        GetOrCreateLine(index).SetUp(*enemies[index]);
    }
    // Surplus lines are hidden and kept for later. With five lines and three enemies, 0 to 2 are
    // active, 3 and 4 are not.
    for (size_t index = 0; index < _spawnedLines.size(); ++index) {
        _spawnedLines[index]->Owner().SetActive(index < enemies.size());
    }
}

EnemyInfoLine& EnemyInfoList::GetOrCreateLine(int index) {
    while (engine::Count(_spawnedLines) <= index) {
        _spawnedLines.push_back(linePrefab.Instantiate(linesParent));
    }
    return *engine::At(_spawnedLines, index);
}

void EnemyInfoList::Debug_SpawnAll() {
    SetUp(config->enemies);
}

}  // namespace flow
