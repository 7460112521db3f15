/*
 * Drives sound and vibration through a speaker and a motor that record instead of playing. The
 * fixture provides both devices on construction, and Begin() then builds the feedback objects,
 * loads the data and steps until the audio controller can be used. Files and stored records that a
 * test replaces are put in place before Begin(). Tests compare what was ever started, in order,
 * with the voices that still sound.
 */
#include "Engine/Audio/SoundManager.h"
#include "Engine/Core/Checked.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Boot/Audio/AudioController.h"
#include "Game/Boot/Haptic/PlayerInteractionController.h"
#include "Support/GameDataTest.h"

using namespace boot;
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Plays every sound until it is stopped, unless it is `broken`.
struct Speaker : IAudioDevice {
    void Prepare(const Sound&) override {}
    void Release(const Sound&) override {}
    Voice Play(const Sound& sound, float, bool) override {
        played.push_back(sound.Path());
        // The count after the push is the voice: 1 for the first sound, 2 for the second. The list
        // only grows, so a stopped voice's number is not given out again.
        return *voices.insert(Voice{Count(played)}).first;
    }
    void SetVolume(Voice, float) override {}
    void Stop(Voice voice) override {
        if (broken) {
            // Thrown before the erase, so the voice that could not be stopped still counts as
            // playing.
            throw IoError("The speaker is gone.");
        }
        voices.erase(voice);
    }
    bool IsPlaying(Voice voice) const override { return voices.contains(voice); }

    std::vector<std::string> played;
    std::set<Voice> voices;
    bool broken = false;
};

struct Motor : IVibrator {
    bool CanPlay(HapticPreset) const override { return true; }
    void Play(HapticPreset preset) override { played.push_back(preset); }
    bool IsPlaying() const override { return false; }
    void Stop() override {}

    std::vector<HapticPreset> played;
};

class Feedback : public support::GameDataTest {
protected:
    Feedback() {
        // The devices exist by now although they are declared further down, since members are
        // initialized before the constructor's body runs.
        Provide<IAudioDevice>(speaker);
        Provide<IVibrator>(motor);
    }

    AudioController& Begin() {
        Template<>("templates/boot/Feedback.json").Instantiate();
        LoadData();
        Step(2);
        return *AudioController::Instance();
    }

    const std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
    const std::shared_ptr<Motor> motor = std::make_shared<Motor>();
};

TEST_F(Feedback, SpellSoundsAreHeldBackAndShareOneVoice) {
    AudioController& audio = Begin();
    audio.ApplyCoreAudioSettings();
    // Beam is asked for at 0, 0.05 and 0.15 and Wind right after, yet just two sounds may start.
    for (double pause : {0.05, 0.1, 0.0}) {
        audio.SpellAudioPlayer().Play(SpellId::Beam, SpellAudioEvent::Cast, true);
        Wait(pause);
    }
    audio.SpellAudioPlayer().Play(SpellId::Wind, SpellAudioEvent::Charging);
    EXPECT_EQ(speaker->played.size(), 2u);
    audio.SpellAudioPlayer().Stop(SpellId::Beam, SpellAudioEvent::Cast, 0.1f);
    // Outlasts the fade of 0.1. A single stop has to leave no voice behind, though two sounds were
    // started.
    Wait(0.2);
    EXPECT_TRUE(speaker->voices.empty());
}

TEST_F(Feedback, ASpellSoundThatFailsToStopIsOnlyLogged) {
    AudioController& audio = Begin();
    audio.ApplyCoreAudioSettings();
    audio.SpellAudioPlayer().Play(SpellId::Beam, SpellAudioEvent::Cast, true);
    // Set after the sound has started, so that stopping is the step that fails.
    speaker->broken = true;
    EXPECT_NO_THROW(audio.SpellAudioPlayer().Stop(SpellId::Beam, SpellAudioEvent::Cast, 0));
    EXPECT_EQ(TakeErrors("The speaker is gone."), 1);
}

TEST_F(Feedback, MusicThatFailsToStopIsOnlyLogged) {
    AddFile("configs/boot/Audio.json", R"({"type": "boot::MasterAudioConfig", "uiAudioConfig": {},
        "backgroundMusics": [{"place": "Meta", "clip": "audio/music/meta.ogg"},
                             {"place": "Core", "clip": "audio/music/battle.ogg"}]})");
    BackgroundAudioPlayer& music = Begin().BackgroundAudioPlayer();
    music.Play(BackgroundMusicPlace::Meta);
    speaker->broken = true;
    EXPECT_NO_THROW(music.Play(BackgroundMusicPlace::Core)) << "the old music is stopped first";
    EXPECT_NO_THROW(music.Stop());
    // One error comes from the change of place, which stops the old music, and one from the
    // explicit stop.
    EXPECT_EQ(TakeErrors("The speaker is gone."), 2);
}

TEST_F(Feedback, MusicPlaysOnThroughTheSamePlaceAndADuplicateController) {
    AudioController& audio = Begin();
    Spawn(R"({"boot::BackgroundMusicLauncher": {"backgroundMusicPlace": "Meta"}})");
    Step();
    // Builds a second set of feedback objects while the music plays; the first controller has to
    // keep its music running, neither cut off nor started again.
    Begin();
    audio.BackgroundAudioPlayer().Play(BackgroundMusicPlace::Meta);
    audio.BackgroundAudioPlayer().Play(BackgroundMusicPlace::Core);
    audio.BackgroundAudioPlayer().Play(BackgroundMusicPlace::Undefined);
    // Gives the change from the first track to the second time to end, so that one voice is left.
    // The undefined place is logged and does not silence the battle music.
    Wait(1);
    EXPECT_THAT(speaker->played, ElementsAre("audio/music/meta.ogg", "audio/music/battle.ogg"));
    EXPECT_EQ(speaker->voices.size(), 1u);
    EXPECT_EQ(TakeErrors("Place is Undefined."), 1);
}

TEST_F(Feedback, ASecondClipForAnEventIsAnErrorAndTheFirstStays) {
    AddFile("configs/boot/Audio.json",
            R"({"type": "boot::MasterAudioConfig", "uiAudioConfig": {}, "spellAudioEvents": [
        {"spellId": "Wind", "spellCoreAudioEventClips": [{"audioEvent": "Hit", "clip": "audio/ui/tap.ogg"},
                                                         {"audioEvent": "Hit", "clip": "audio/ui/win.ogg"}]}]})");
    AudioController& audio = Begin();
    audio.ApplyCoreAudioSettings();
    EXPECT_EQ(TakeErrors("already been added"), 1);
    audio.SpellAudioPlayer().Play(SpellId::Wind, SpellAudioEvent::Hit);
    // The replaced configuration lists clips for Wind alone, so Beam adds a log entry and no
    // sound.
    audio.SpellAudioPlayer().Play(SpellId::Beam, SpellAudioEvent::Hit);
    EXPECT_THAT(speaker->played, ElementsAre("audio/ui/tap.ogg"));
    EXPECT_THAT(log.Entries().back().text, HasSubstr("Spell Beam don't have audio clips."));
}

TEST_F(Feedback, StoredSwitchesHoldAndAChangeIsSavedAtOnce) {
    Plant("player_data", R"({"AudioMuted": true, "HapticDisabled": true})");
    Begin().ResumeAudio();
    EXPECT_EQ(Single<SoundManager>().MasterVolume(), 0);
    Spawn<PlayerInteractionController>(
        R"({"boot::PlayerInteractionController": {"hapticEvent": "OpenChest"}})")
        ->Play();
    EXPECT_TRUE(motor->played.empty());

    const std::pair<std::string, std::string> switches[] = {{"Audio", "AudioMuted"},
                                                            {"Haptic", "HapticDisabled"}};
    for (const auto& [view, member] : switches) {
        const auto toggle = Spawn<ui::Toggle>(R"({"rect": {}, "ui::Toggle": {"isOn": true}, "boot::)" + view +
                                              R"(ToggleView": {"toggle": "."}})");
        // Spawned as on, the toggle turns off by itself because the stored record says muted. The
        // switch shows the opposite of the stored member.
        EXPECT_FALSE(toggle->IsOn());
        toggle->SetOn(true);
        // The toggle is gone before the steps run, so the change has to reach the stored record
        // without its view.
        toggle->Owner().Destroy();
        Step(2);
        EXPECT_THAT(Stored("player_data"), HasSubstr('"' + member + "\":false"));
    }
    EXPECT_EQ(Single<SoundManager>().MasterVolume(), 1);
    Spawn<ui::Button>(R"({"rect": {}, "style": "TapFeedback"})")->tapped.Raise();
    EXPECT_THAT(motor->played, ElementsAre(HapticPreset::Tick));
    // The chest sound was started while the audio was muted: muting sets the master volume to 0
    // but does not keep sounds from starting. The motor, in contrast, was not called at all while
    // switched off.
    EXPECT_THAT(speaker->played, ElementsAre("audio/ui/open-chest.ogg", "audio/ui/tap.ogg"));
}

}  // namespace
