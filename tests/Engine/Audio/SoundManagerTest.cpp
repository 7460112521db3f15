/*
 * Plays sounds through the real SoundManager into a fake device that only records, so volumes can
 * be checked without any audio. The Playing helper writes a file, prepares an instance on a
 * channel and starts it; Heard then lists the volumes of the voices that still sound. Changes of
 * volume, time or scene show up there after a Step or Wait, since the manager passes them on as
 * frames run.
 */
#include "Engine/Assets/Codec.h"
#include "Engine/Audio/SoundManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Support/EngineTest.h"

using namespace engine;
using namespace testing;

namespace {

/// Every voice plays until it is stopped.
struct FakeSpeaker final : IAudioDevice {
    void Prepare(const Sound&) override {}
    void Release(const Sound& sound) override { released.push_back(sound.Path()); }
    Voice Play(const Sound&, float volume, bool) override {
        // The running count gives a new key for each play, so a voice that was stopped is never
        // met again, and Heard lists the volumes in the order of playing.
        return volumes.emplace(Voice{++plays}, volume).first->first;
    }
    // `at` throws for a voice that was stopped, so a manager that goes on using one fails the
    // test.
    void SetVolume(Voice voice, float volume) override { volumes.at(voice) = volume; }
    void Stop(Voice voice) override { volumes.erase(voice); }
    bool IsPlaying(Voice voice) const override { return volumes.contains(voice); }

    std::map<Voice, float> volumes;
    std::vector<std::string> released;
    int plays = 0;
};

class Sounds : public support::EngineTest {
protected:
    std::shared_ptr<SoundInstance> Playing(SoundChannel channel, const std::string& path,
                                           SoundOptions options = {}) {
        // These four letters open an Ogg file, which is enough for the file to load; the last test
        // shows other text being refused.
        AddFile(path, "OggS");
        const auto instance = manager.Prepare(channel, Sound::Load(path), options);
        instance->Play();
        return instance;
    }

    std::vector<float> Heard() const {
        std::vector<float> volumes;
        for (const auto& [voice, volume] : speaker->volumes) {
            volumes.push_back(volume);
        }
        return volumes;
    }

    // Runs after the members are set up, so `manager` is fetched before the speaker is provided.
    void SetUp() override { Provide<IAudioDevice>(speaker); }

    std::shared_ptr<FakeSpeaker> speaker = std::make_shared<FakeSpeaker>();
    SoundManager& manager = Single<SoundManager>();
};

TEST_F(Sounds, VolumesMultiplyAndReachWhatIsAlreadyPlaying) {
    manager.SetVolume(SoundChannel::Effects, 0.5f);
    const auto hit = Playing(SoundChannel::Effects, "hit.ogg", {.volume = 0.5f});
    const auto click = Playing(SoundChannel::Ui, "click.ogg");
    EXPECT_THAT(Heard(), ElementsAre(0.25f, 1.f));
    manager.SetMasterVolume(0.5f);
    Step();
    EXPECT_THAT(Heard(), ElementsAre(0.125f, 0.5f));

    hit->Play(1);  // restarts its one voice
    // The new volume 1 replaces the 0.5 it was prepared with: 1 times 0.5 for the channel and 0.5
    // for the master is 0.25. It is listed second because the restart made a later voice.
    EXPECT_THAT(Heard(), ElementsAre(0.5f, 0.25f));
}

TEST_F(Sounds, FadesRunOnRealTimeAndPlayingAgainCancelsAStop) {
    Time::SetScale(0);
    manager.SetIgnoreDuplicateMusic(true);
    const auto music = Playing(SoundChannel::Music, "theme.ogg", {.fadeInSeconds = 1, .fadeOutSeconds = 2});
    Wait(0.5);
    music->Play();  // a duplicate
    EXPECT_THAT(Heard(), ElementsAre(FloatNear(0.5f, 0.01f)));

    music->Stop();
    Wait(0.5);
    EXPECT_FALSE(music->IsPlaying());
    // The fade out takes 2 s from full volume, so it loses 0.5 a second: from 0.5 to 0.25 here.
    // The instance already counts as stopped while its voice still sounds.
    EXPECT_THAT(Heard(), ElementsAre(FloatNear(0.25f, 0.01f)));

    music->Play();
    Wait(3);
    EXPECT_THAT(Heard(), ElementsAre(1.f));
    music->Stop();
    Wait(2.1);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Sounds, SoundsOnGameTimeFallSilentWhileItStands) {
    const auto beam =
        Playing(SoundChannel::Effects, "beam.ogg", {.volume = 0.5f, .loop = true, .onGameTime = true});
    const auto click = Playing(SoundChannel::Ui, "click.ogg");
    Time::SetScale(0);
    Step();
    EXPECT_THAT(Heard(), ElementsAre(0.f, 1.f));
    EXPECT_TRUE(beam->IsPlaying());

    Time::SetScale(2);
    Step();
    // Running at double speed brings back the set volume, and does not raise it.
    EXPECT_THAT(Heard(), ElementsAre(0.5f, 1.f));
}

TEST_F(Sounds, OnlyPersistentOnesOutlastTheSceneAndNoLoopItsOwner) {
    auto music =
        Playing(SoundChannel::Music, "theme.ogg", {.volume = 0.5f, .loop = true, .persistent = true});
    const auto beam = Playing(SoundChannel::Effects, "beam.ogg", {.loop = true});
    AddFile("dev/Blank.json", R"({"objects": []})");
    // The beam must fall silent at a scene change under either setting, though its handle is still
    // held. Its sound is released once in the two rounds.
    for (const bool keep : {true, false}) {
        manager.SetKeepIdleEffects(keep);
        Scenes::Load(*Scenes::IndexOf("Blank"));
        Step();
        EXPECT_THAT(Heard(), ElementsAre(0.5f));
    }
    EXPECT_THAT(speaker->released, ElementsAre("beam.ogg"));

    // Dropping the last handle ends even a persistent loop, by the next frame.
    music.reset();
    Step();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Sounds, AMissingOrForeignFileIsALoadError) {
    AddFile("text.ogg", "hello");
    const auto read = [](const char* json) {
        return FromJsonText<Sound>(json, "audio.json", ReadMode::Strict);
    };
    // A null is a valid, empty Sound; a file that is absent or of another kind is an error that
    // names the JSON it was read from.
    EXPECT_FALSE(read("null"));
    for (const char* json : {R"("text.ogg")", R"("absent.ogg")"}) {
        EXPECT_THAT([&] { read(json); }, ThrowsMessage<LoadError>(HasSubstr("audio.json")));
    }
}

}  // namespace
