/*
 * Runs the wave launcher in a sandbox battle with short scripted waves and checks when waves
 * start, end, get cut short or are stopped. Play writes the launcher settings, starts the battle
 * and then records wave events as strings in events. Since it subscribes after the start, the
 * opening of the first wave is not in that record, and it begins with "end 1".
 */
#include "Game/Tutorial/Scenario/ScenarioBase.h"
#include "Support/GameSandboxTest.h"

using namespace battlefield;
using testing::ElementsAre;

namespace {

class WaveLaunching : public support::SandboxTest {
protected:
    void Play(const std::vector<std::string>& waves) {
        AddFile(
            "configs/match/WaveLauncher.json",
            R"({"type": "battlefield::WaveLauncherConfig", "enableForceSkip": true, "skipWaveKillsPercents": 60})");
        SandboxTest::Play(waves);
        Waves().WaveStartAction.Subscribe(
            &listener, [this](int n, WaveType) { events.push_back(fmt::format("start {}", n)); });
        Waves().WaveCompleteAction.Subscribe(
            &listener, [this](int n, WaveType) { events.push_back(fmt::format("end {}", n)); });
        Waves().AllWavesCompleteAction.Subscribe(&listener, [this] { events.push_back("won"); });
    }

    std::vector<std::string> events;
};

// The arguments of Wave are number, enemy count, opening delay and closing delay. Wave 1 is listed
// second and has a 30 s opening delay, yet it runs first and at once.
TEST_F(WaveLaunching, WavesRunByNumberAndTheLastWaitsForAnEmptyField) {
    Play({Wave(2, 2, 1, 1), Wave(1, 1, 30, 1)});
    Wait(0.5);
    EXPECT_EQ(Enemies().size(), 1u) << "an empty field skips the opening delay";
    Wait(1);
    EXPECT_THAT(events, ElementsAre("end 1", "start 2"));
    EXPECT_EQ(Enemies().size(), 1u) << "an occupied one does not";
    Wait(3);
    EXPECT_EQ(Enemies().at(2)->WaveNumber(), 2);
    // The closing delay of wave 2 has passed by now, but its enemies still stand, so the last wave
    // is not complete.
    EXPECT_EQ(Waves().CompletedWavesCount(), 1);

    Kill(3);
    Step(2);
    EXPECT_THAT(events, ElementsAre("end 1", "start 2", "end 2", "won"));
}

TEST_F(WaveLaunching, EnoughKillsCutTheWaitsShortButNeverThoseOfTheLastWave) {
    Play({Wave(1, 10, 0, 20), Wave(2, 1, 5, 20), Wave(3, 1, 2, 20)});
    Wait(1);
    // The settings ask for 60 percent. Five of ten kills are too few; the sixth, below, reaches
    // the mark and skips about 19 s of the 20 s closing delay.
    Kill(5);
    Step(2);
    EXPECT_EQ(Waves().CurrentWaveNumber(), 1);
    Kill(1);
    Step(3);
    EXPECT_NEAR(Waves().TryGetWaveData(1)->SkippedTime, 19, 0.2);
    EXPECT_NEAR(Waves().GetWaveProgress(1), 1, 1e-4);
    EXPECT_EQ(Waves().TryGetWaveData(2)->SkippedTime, 5) << "the request lasts into the next opening delay";

    // This is the single enemy of wave 2, so its death is 100 percent of that wave and skips its
    // closing delay. Wave 3 then has to sit through its own 2 s opening delay.
    Kill(Enemies().back());
    Wait(1);
    EXPECT_EQ(Waves().Status(), WaveTimerStatus::DelayStart);
    Wait(2);
    Kill(5);
    Wait(1);
    EXPECT_EQ(Waves().Status(), WaveTimerStatus::DelayEnd);
}

TEST_F(WaveLaunching, StoppingEndsTheSpawningAndTheDebugHookMovesOn) {
    Play(
        {R"({"waveNumber": 1, "subWaves": [{"enemyVariant": "Orc", "targetCount": 10, "endTimeSeconds": 2}]})",
         Wave(2, 1, 0, 1)});
    Wait(1);
    Waves().StopAndKillAll();
    Wait(2);
    EXPECT_THAT(Enemies(), testing::IsEmpty());
    EXPECT_THAT(events, testing::IsEmpty());

    // The events must be raised within the call itself, as no frame is stepped before the check.
    Waves().Debug_LaunchNextWave();
    EXPECT_THAT(events, ElementsAre("end 1", "start 2"));
}

struct CountingScenario final : tutorial::ScenarioBase {
    boot::ScenarioId GetId() const override { return boot::ScenarioId::MainMetaScenario; }
    void Initialize() override { ++launches; }

    int launches = 0;
};

TEST_F(WaveLaunching, AScenarioStartsWithTheSpawningOfItsWaveIfItHasAHost) {
    const auto scripted = [](int number) {
        return fmt::format(R"({{"waveNumber": {}, "delayStart": 2, "delayEnd": 1,
            "scenarioConfig": {{"scenarioId": "MainMetaScenario"}}, "subWaves": [{{"enemyVariant": "Orc"}}]}})",
                           number);
    };
    Play({scripted(1), scripted(2)});
    // The host is added after wave 1 has begun spawning, so that wave's scenario finds nobody to
    // launch it. Wave 2 begins its 2 s opening delay after about 1 s and spawns at about 3 s,
    // between the two checks.
    const auto host = engine::SceneObject::Create("Host")->Add<CountingScenario>();
    Wait(2);
    EXPECT_EQ(Waves().Status(), WaveTimerStatus::DelayStart);
    EXPECT_EQ(host->launches, 0);
    Wait(1.5);
    EXPECT_EQ(host->launches, 1);
}

}  // namespace
