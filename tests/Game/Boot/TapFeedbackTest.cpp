// What a tap on a control of the main screen gives: one vibration and one interface sound at most.
#include <algorithm>
#include <map>
#include <set>

#include "Engine/Audio/IAudioDevice.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/Haptics.h"
#include "Engine/Ui/HitTest.h"
#include "Support/GameMainScreenTest.h"

namespace {

using engine::HapticPreset;

/// Feels every pattern, and counts them.
struct CountingMotor final : engine::IVibrator {
    bool CanPlay(HapticPreset) const override { return true; }
    void Play(HapticPreset preset) override {
        ++played;
        last = preset;
    }
    bool IsPlaying() const override { return false; }
    void Stop() override {}

    int played = 0;
    HapticPreset last = HapticPreset::None;
};

/// Plays nothing, and counts the interface sounds, which are all short.
struct CountingSpeaker final : engine::IAudioDevice {
    void Prepare(const engine::Sound&) override {}
    void Release(const engine::Sound&) override {}
    engine::Voice Play(const engine::Sound& sound, float, bool loop) override {
        played += sound.Path().starts_with("audio/ui/");
        return loop ? *loops.insert(engine::Voice{++lastVoice}).first : engine::Voice::None;
    }
    void SetVolume(engine::Voice, float) override {}
    void Stop(engine::Voice voice) override { loops.erase(voice); }
    bool IsPlaying(engine::Voice voice) const override { return loops.contains(voice); }

    int played = 0;
    std::set<engine::Voice> loops;
    int lastVoice = 0;
};

/// What one tap set off.
struct Answer {
    int patterns = 0;
    int sounds = 0;

    bool operator==(const Answer&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Answer& answer) {
        return out << answer.patterns << " patterns and " << answer.sounds << " sounds";
    }
};

/// A player far into the game, whose every screen is open, on a device that counts what it plays.
class TapFeedback : public support::MainScreenTest {
protected:
    void SetUp() override {
        beforeFirstFrame = [this] {
            engine::Provide<engine::IVibrator>(motor);
            engine::Provide<engine::IAudioDevice>(speaker);
        };
        PlantSaveFile("late");
        Launch();
        Arrive();
    }

    /// Taps a point of a shot, and counts what that sets off.
    Answer TapAt(engine::Vec2 point) {
        const Answer before = Counted();
        Tap(point);
        // Long enough for a window that the tap opens to cover the screen, so that the next tap is its own.
        Wait(1.5);
        const Answer after = Counted();
        return {after.patterns - before.patterns, after.sounds - before.sounds};
    }

    Answer TapOn(const std::string& path) {
        const std::optional<engine::Vec2> point = drive::PointOnObject(path);
        if (!point) {
            ADD_FAILURE() << "nothing at " << path << " can be tapped";
            return {};
        }
        return TapAt(*point);
    }

    /// Taps it until it is gone, as a player who wants to get on.
    void TapAway(const std::string& path) {
        for (int tap = 0; tap < 20 && drive::PointOnObject(path); ++tap) {
            TapAt(*drive::PointOnObject(path));
        }
    }

    Answer Counted() const { return {motor->played, speaker->played}; }

    const std::shared_ptr<CountingMotor> motor = std::make_shared<CountingMotor>();
    const std::shared_ptr<CountingSpeaker> speaker = std::make_shared<CountingSpeaker>();
};

TEST_F(TapFeedback, NoControlOfTheScreensAndTheirWindowsGivesTwoPatternsOrTwoSounds) {
    // Each control that can be reached is tapped once, by its path, so one card of a list stands for all. The
    // sweep follows where the taps lead, into windows and pages, and comes back when a tap leaves the scene.
    // Where only tried ones are left, such as a window that asks to be tapped again, it taps the first again.
    std::set<std::string> tried;
    std::map<std::string, Answer> answers;
    for (int tap = 0, stale = 0; tap < 600 && stale < 12; ++tap) {
        const std::vector<ui::ReachableControl> controls = ui::ReachableControls();
        if (controls.empty()) {
            Wait(0.5);
            ++stale;
            continue;
        }
        const auto untried = std::ranges::find_if(controls, [&](const ui::ReachableControl& control) {
            return !tried.contains(control.object->Path());
        });
        const ui::ReachableControl& next = untried == controls.end() ? controls.front() : *untried;
        stale = untried == controls.end() ? stale + 1 : 0;
        const std::string path = next.object->Path();
        tried.insert(path);
        Answer answer = TapAt(drive::FlipY(next.point));
        EXPECT_LE(answer.patterns, 1) << path;
        EXPECT_LE(answer.sounds, 1) << path;
        if (Data().Player().AudioMuted() || Data().Player().HapticDisabled()) {
            // A switch of the settings: the second tap puts it back, and counts as the first.
            answer = TapAt(drive::FlipY(next.point));
            EXPECT_LE(answer.patterns, 1) << path;
            EXPECT_LE(answer.sounds, 1) << path;
        }
        answers[path] = answer;
        if (engine::Scenes::ActiveName() != "Meta") {
            Restart();
            Arrive();
        }
    }
    EXPECT_GT(answers.size(), 40u);

    // The ordinary controls do answer: tabs, buttons of a page and of a window, and their close buttons.
    int ordinary = 0;
    for (const auto& [path, answer] : answers) {
        for (const std::string_view end : {"Tab", "Close", "Settings", "Balance"}) {
            if (path.ends_with(end)) {
                EXPECT_EQ(answer, (Answer{1, 1})) << path;
                ++ordinary;
            }
        }
    }
    EXPECT_GT(ordinary, 5);
}

TEST_F(TapFeedback, AControlWhoseTapHasItsOwnFeedbackInCodeGivesOnlyThat) {
    // A row taps its way along in its scene; the last tap of each is the one in question.
    struct Case {
        std::string scene;
        std::vector<std::string> taps;
        HapticPreset felt;
    };
    const Case cases[] = {
        // The chest popup plays the opening of the chest as the tap opens it.
        {"Meta", {"NavBar/ShopTab", "Cards/chest_free", "RewardView/ChestPopup"}, HapticPreset::HeavyImpact},
        // The spell book plays a tap as it shows a card's details, and the upgrade in them plays its own.
        {"Meta",
         {"NavBar/SpellBookTab", "Fireball/View/Face", "Fireball/View/Selection/Upgrade"},
         HapticPreset::Tick},
        {"Meta", {"CardDetails/Frame/Content/Buttons/Upgrade"}, HapticPreset::Success},
        {"Meta", {"CardDetails/Frame/Close"}, HapticPreset::Tick},
        // The compact window of the developer scene upgrades its card through the same service.
        {"CardGallery", {"CardSlot", "CompactDetails/Frame/Content/Upgrade"}, HapticPreset::Success},
    };
    const int level = Data().CardProgress().GetCardProgress(boot::SpellId::Fireball).Level;
    // Enough for an upgrade in each window.
    Data().PlayerResources().AddIndividualShard(boot::SpellId::Fireball, 300);
    // What greets the player: the rewards of the last match, then an offer.
    Wait(2);
    TapAway("RewardView/RewardPopup");
    TapAway("CloseOffer");
    for (const Case& each : cases) {
        if (engine::Scenes::ActiveName() != each.scene) {
            options.scene = each.scene;
            Restart();
            UntilScene(each.scene);
            Wait(1);
        }
        Answer answer;
        for (const std::string& path : each.taps) {
            answer = TapOn(path);
        }
        EXPECT_EQ(answer, (Answer{1, 1})) << each.taps.back();
        EXPECT_EQ(motor->last, each.felt) << each.taps.back();
        TapAway("RewardView/ChestPopup");
    }
    // Both windows upgraded the Fireball.
    EXPECT_EQ(Data().CardProgress().GetCardProgress(boot::SpellId::Fireball).Level, level + 2);
}

}  // namespace
