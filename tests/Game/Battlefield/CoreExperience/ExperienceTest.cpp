/*
 * Checks how kills and elapsed wave time turn into experience, levels and the progress bar. Play
 * writes the settings, starts the match with the given waves and then records level-up events;
 * Gain feeds experience in directly. A level costs 100 here.
 */
#include "Engine/Scene/World.h"
#include "Engine/Ui/Slider.h"
#include "Game/Battlefield/CoreExperience/ExperienceController.h"
#include "Game/Battlefield/CoreExperience/ExperienceProgressBar.h"
#include "Support/GameSandboxTest.h"

using namespace battlefield;
using testing::ElementsAre;

namespace {

class Experience : public support::SandboxTest {
protected:
    void Play(const std::vector<std::string>& waves, int timePercents) {
        AddFile("configs/match/Experience.json",
                fmt::format(
                    R"({{"type": "battlefield::LevelExperienceSettings", "timeKillExperiencePercents": {}}})",
                    timePercents));
        AddFile("configs/match/WaveLauncher.json", R"({"type": "battlefield::WaveLauncherConfig"})");
        // The config files must be in place before the match starts, and the controller is asked
        // for only afterwards.
        SandboxTest::Play(waves);
        Controller().LevelUpAction.Subscribe(
            &listener, [this](LevelUpEventArgs args) { levels.push_back(args.NewLevel); });
    }

    static ExperienceController& Controller() { return *Context().ExperienceController(); }
    static void Gain(float experience) {
        Controller().CalculateExperience(experience, ExperienceChangeReason::Time);
    }
    static float Shown() {
        return engine::FindInScene<ExperienceProgressBar>()
            ->Owner()
            .Find("Gathered")
            ->Get<ui::Slider>()
            ->Value();
    }

    std::vector<int> levels;
};

// At 50 percent, ten kills of 5 give half of the level and the wave's four seconds give the rest.
// The level must therefore come between 3.8 and 4.2 s.
TEST_F(Experience, AWavePlayedInFullIsWorthOneLevel) {
    Play({Wave(1, 10, 0, 4), Wave(2, 1, 30, 30)}, 50);
    Step(2);
    EXPECT_FLOAT_EQ(Enemies().at(0)->Experience(), 5);
    Kill(10);
    Wait(3.8);
    EXPECT_THAT(levels, testing::IsEmpty());
    Wait(0.4);
    EXPECT_THAT(levels, ElementsAre(1));
    UntilText("Level 2", 1);
}

// 250 would pay for two levels, but one call raises one. Reaching level 3, the last of three
// waves, raises no event and leaves the bar full.
TEST_F(Experience, OneCallGainsOneLevelAndTheLastRaisesNoEvent) {
    Play({Wave(1, 1, 0, 60), Wave(2, 1, 0, 60), Wave(3, 1, 0, 60)}, 0);
    Gain(250);
    EXPECT_THAT(levels, ElementsAre(1));
    Gain(0);
    Gain(500);
    Gain(500);
    EXPECT_THAT(levels, ElementsAre(1, 2));
    EXPECT_EQ(Controller().CurrentLevel(), 3);
    Wait(1);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(Experience, TheBarNeverFallsBackWithinALevel) {
    Play({Wave(1, 1, 0, 60), Wave(2, 1, 0, 60)}, 0);
    float shown = 0;
    for (int frame = 0; frame < 180; ++frame) {
        // Gains of 25 come at frames 0, 60 and 120, making 75 of 100. The last 60 frames let the
        // bar catch up.
        Gain(frame % 60 == 0 ? 25 : 0);
        Step();
        ASSERT_GE(Shown(), shown);
        shown = Shown();
    }
    EXPECT_FLOAT_EQ(shown, 0.75f);
}

TEST_F(Experience, KillsMakeUpForSkippedTimeAndAWaveWithoutDurationHasNone) {
    Play({Wave(1, 10, 0, 0)}, 50);
    Step(2);
    EXPECT_FLOAT_EQ(Enemies().at(0)->Experience(), 5);
    EXPECT_EQ(Waves().GetWaveProgress(1), 0);

    // Skipping 4 of 10 seconds loses 40 percent of the 50 points for time, which is 20. Shared by
    // ten enemies that adds 2 to their 5.
    WaveData wave(Waves().CurrentWaveConfig());
    wave.WaveConfig->delayStart = 10;
    wave.AddSkippedWaveTime(4);
    EXPECT_FLOAT_EQ(Controller().CalculateEnemyExperience(wave), 7);
}

}  // namespace
