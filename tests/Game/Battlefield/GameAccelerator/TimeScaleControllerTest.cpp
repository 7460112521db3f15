/*
 * Checks the two speed buttons of a match, a basic one at 2x and one at 3x tied to an
 * advertisement, through the time scale they set. The fixture writes their config, starts a match
 * and finds the toggles by name. Progress and purchases changed during a match take effect after
 * the controller's Refresh.
 */
#include "Engine/Core/Time.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Battlefield/GameAccelerator/TimeScaleController.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/GameState.h"
#include "Support/GameSandboxTest.h"

using namespace battlefield;
using engine::Time;

namespace {

class GameSpeed : public support::SandboxTest {
protected:
    void Play(int adLevel = 1) {
        AddFile("configs/match/TimeScaleButtons.json",
                fmt::format(R"({{"type": "battlefield::TimeScaleButtonsConfig",
            "baseTimeScaleButtons": {{"timeScale": 2, "buttonTextInCore": "Fast"}},
            "adTimeScaleButtons": {{"timeScale": 3, "buttonTextInCore": "Turbo", "minPlayerLevelToShow": {}}}}})",
                            adLevel));
        SandboxTest::Play();
        Wait(1);
    }

    static TimeScaleController& Controller() { return *engine::FindInScene<TimeScaleController>(); }
    static ui::Toggle& Toggle(const char* name) {
        return *Controller().Owner().Find(name)->Get<ui::Toggle>();
    }

    static void WinTheStageBefore() {
        boot::GameDataService::Instance().StageProgressModel().SetStageProgress(
            99, boot::StageProgress::Complete);
        Controller().Refresh();
    }
};

// Watching the advertisement stops time and unlocks the buttons but does not switch the speed on:
// the scale returns to 1, and a second tap gives 3.
TEST_F(GameSpeed, AnAdvertisementUnlocksBothSpeedsOnAFirstPlay) {
    Play();
    EXPECT_FALSE(Toggle("BaseSpeed").IsInteractable());
    TapText("Turbo");
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    UntilText("Continue");
    TapText("Continue");
    Wait(1);
    EXPECT_EQ(Time::Scale(), 1);

    TapText("Turbo");
    EXPECT_EQ(Time::Scale(), 3);
    Shot("turbo.png");
    TimeScaleStateHolder& holder = Context().GameState().TimeScaleStateHolder;
    // Two pauses and one resume restore the speed, so pauses are not counted.
    holder.Pause();
    holder.Pause();
    holder.Resume();
    EXPECT_EQ(Time::Scale(), 3);

    TapText("Fast");
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_FALSE(Toggle("AdSpeed").IsOn());
    // Tapping the active speed again returns to normal.
    TapText("Fast");
    EXPECT_EQ(Time::Scale(), 1);
}

// Fast is already on when the advertisement opens. Skipping it must not bring that speed back, and
// the advertisement is still required.
TEST_F(GameSpeed, ASkippedAdvertisementLeavesBothTogglesOffAtNormalSpeed) {
    Play();
    WinTheStageBefore();
    TapText("Fast");
    TapText("Turbo");
    Wait(1);
    TapText("Skip");
    Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Toggle("BaseSpeed").IsOn() || Toggle("AdSpeed").IsOn());
    EXPECT_TRUE(Controller().IsNeedToShowAd());
}

TEST_F(GameSpeed, WithoutAnAdvertisementThePlayerIsTold) {
    // Set before the match starts, so that an advertisement loaded early fails too.
    SetFault(platform::ServiceStep::AdLoad, true);
    Play();
    TapText("Turbo");
    UntilText("Ad is not available.", 2);
    EXPECT_EQ(Time::Scale(), 1);
    Allow("failed to load an ad");
    Allow("Ad is not available");
}

// With a minimum level of 50 the advertisement toggle is not live. The purchase still unlocks
// Fast, without an advertisement or a won stage.
TEST_F(GameSpeed, AToggleIsHiddenBelowItsLevelAndTheOfferUnlocksTheOther) {
    Play(50);
    EXPECT_FALSE(Toggle("AdSpeed").IsLive());
    boot::GameDataService::Instance().Advertising().SetTimeScalePurchased();
    Controller().Refresh();
    TapText("Fast");
    EXPECT_EQ(Time::Scale(), 2);
}

}  // namespace
