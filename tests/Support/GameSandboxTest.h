#pragma once

#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Support/GameTest.h"

namespace support {

/// The whole game in the developer scene `Battlefield`: the shipped match without spells, on a test's own
/// waves.
class SandboxTest : public GameTest {
protected:
    /// A wave of skeletons that all appear at once.
    static std::string Wave(int number, int count, float delayStart, float delayEnd) {
        return fmt::format(R"({{"waveNumber": {}, "delayStart": {}, "delayEnd": {},
                                "subWaves": [{{"enemyVariant": "Skeleton", "targetCount": {}}}]}})",
                           number, delayStart, delayEnd, count);
    }

    /// Returns in the frame in which the first wave starts.
    void Play(const std::vector<std::string>& waves = {Wave(1, 2, 0, 60)}) {
        AddFile("dev/battlefield/Stage.json",
                fmt::format(R"({{"type": "boot::StageConfig", "stageNumber": 99, "waves": [{}]}})",
                            fmt::join(waves, ",")));
        Open("Battlefield");
        Until([] { return Waves().IsWavesStarted(); }, "the waves");
    }

    static boot::CoreGameContext& Context() { return *boot::CoreGameContext::Instance(); }
    static battlefield::WaveLauncher& Waves() { return *Context().WaveLauncher(); }
    static std::vector<engine::Ref<battlefield::Enemy>> Enemies() {
        return Context().EnemyHolder()->Enemies();
    }

    static void Kill(engine::Ref<battlefield::Enemy> enemy) {
        enemy->Health()->ApplyCumulativeDamage(enemy->Health()->CurrentHealth());
    }

    /// The oldest first.
    static void Kill(int count) {
        for (int i = 0; i < count; ++i) {
            Kill(Enemies().at(0));
        }
    }

    /// An owner for a test's subscriptions.
    engine::Object listener;
};

}  // namespace support
