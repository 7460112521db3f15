/*
 * Runs a sub-wave described in JSON on a fresh spawner and checks how many enemies have been asked
 * for at given times. Begin resets the counter and starts the routine, whose callback adds up the
 * counts it is given.
 */
#include "Engine/Assets/Codec.h"
#include "Game/Battlefield/Waves/WaveSpawner.h"
#include "Support/EngineTest.h"

using namespace battlefield;

namespace {

class SubWaves : public support::EngineTest {
protected:
    void Begin(const std::string& json) {
        spawned = 0;
        const auto spawner = engine::SceneObject::Create("Spawner")->Add<WaveSpawner>();
        spawner->Start(spawner->SpawnSubWave(
            engine::FromJsonText<EnemySubWave>(json, "sub-wave", engine::ReadMode::Strict),
            [this](EnemyVariant, int count) { spawned += count; }));
    }

    int spawned = 0;
};

// The 20 enemies are spread over 1 s to 5 s, and the middle check falls just past 3 s. A rising
// line has a quarter of its area in the first half, giving 5; a falling one has three quarters,
// giving 15. Values below zero count as no spawning.
TEST_F(SubWaves, SpawnsFollowTheAreaUnderTheCurveAndAddUpExactly) {
    const struct {
        const char* curve;
        int byHalfTime;
    } cases[] = {{"1", 10}, {"[0, 1]", 5}, {"[1, 0]", 15}, {R"({"0": -3, "0.5 Step": 1, "1": 1})", 0}};
    for (const auto& [curve, byHalfTime] : cases) {
        SCOPED_TRACE(curve);
        Begin(fmt::format(
            R"({{"targetCount": 20, "startTimeSeconds": 1, "endTimeSeconds": 5, "spawnIntensity": {}}})",
            curve));
        Wait(1);
        EXPECT_EQ(spawned, 0);
        Wait(2.05f);
        EXPECT_EQ(spawned, byHalfTime);
        Wait(2.1f);
        EXPECT_EQ(spawned, 20);
    }
}

TEST_F(SubWaves, NoDurationSpawnsAllAtOnceAndAFlatCurveNone) {
    Begin(R"({"targetCount": 3})");
    Step(2);
    EXPECT_EQ(spawned, 3);

    Begin(R"({"targetCount": 3, "endTimeSeconds": 1, "spawnIntensity": 0})");
    Wait(2);
    EXPECT_EQ(spawned, 0);
}

}  // namespace
