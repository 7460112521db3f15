/*
 * Plays a generated wave through the SDL audio device and checks voices, volume and error reports.
 * Open() picks an SDL driver by environment variable: "disk" records the output to a file that the
 * test can measure, "dummy" needs no hardware, and "none" makes opening fail so that the silent
 * device takes over.
 */
#include <cstring>
#include <thread>

#include <SDL2/SDL.h>

#include "Engine/Audio/SilentAudioDevice.h"
#include "Engine/Audio/Sound.h"
#include "Platform/Sdl/MixerAudioDevice.h"
#include "Platform/Storage/DiskDataFolder.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int16_t Level = 16000;

// The type decides the width of a header field: a plain int gives four bytes, int16_t two. WAV is
// little-endian, and the bytes are copied in the machine's own order.
template <class T>
std::string BytesOf(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// A WAV file of 44.1 kHz, 16-bit mono that holds `Level` for a twentieth of a second.
std::string SteadyWave() {
    std::string samples;
    for (int i = 0; i < 2205; ++i) {
        samples += BytesOf(Level);
    }
    const int size = static_cast<int>(samples.size());
    // The 36 counts the header bytes after the RIFF size field; 88200 is 44100 samples of 2 bytes
    // per second.
    return "RIFF" + BytesOf(36 + size) + "WAVEfmt " + BytesOf(16) + BytesOf<int16_t>(1) +
           BytesOf<int16_t>(1) + BytesOf(44100) + BytesOf(88200) + BytesOf<int16_t>(2) +
           BytesOf<int16_t>(16) + "data" + BytesOf(size) + samples;
}

class Mixer : public support::EngineTest {
protected:
    ~Mixer() override {
        unsetenv("SDL_AUDIODRIVER");
        SDL_Quit();
    }

    /// SDL's "disk" driver writes what it would have played to a file.
    std::unique_ptr<IAudioDevice> Open(const char* driver) {
        // SDL reads these variables when audio is opened, so they must be set first.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", (folder.Path() / "heard").c_str(), 1);
        return platform::MixerAudioDevice::OpenOrSilence();
    }

    support::TempFolder folder;
};

TEST_F(Mixer, PlaysAtTheVolumeAskedAndLoopsUntilStopped) {
    AddFile("steady.wav", SteadyWave());
    const Sound sound = Sound::Load("steady.wav");
    auto device = Open("disk");
    // At volume 0 the loop adds nothing to the recording, so the peak comes from `once` alone.
    const Voice loop = device->Play(sound, 0, true);
    const Voice once = device->Play(sound, 0.5f, false);
    device->Release(sound);  // must not cut them off
    // Gives up after 2000 waits of 10 ms, about 20 seconds, so a voice that never ends fails the
    // test instead of hanging it.
    for (int i = 0; i < 2000 && device->IsPlaying(once); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(device->IsPlaying(once));
    EXPECT_TRUE(device->IsPlaying(loop));

    device->Stop(loop);
    const Voice successor = device->Play(sound, 0, true);
    device->Stop(loop);  // its channel is another's by now
    EXPECT_TRUE(device->IsPlaying(successor));

    // The device must be closed before the recording is read, so that the file is complete.
    device.reset();
    const std::string heard = *platform::DiskDataFolder(folder.Path()).Read("heard");
    std::vector<int16_t> samples(heard.size() / 2);
    std::memcpy(samples.data(), heard.data(), samples.size() * 2);
    // Half of 16000 is 8000, give or take 100.
    EXPECT_NEAR(std::ranges::max(samples), Level / 2, 100);
}

TEST_F(Mixer, ReportsABrokenFileOnce) {
    AddFile("broken.ogg", "OggS and no more");
    const auto device = Open("dummy");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(device->Play(Sound::Load("broken.ogg"), 1, false), Voice::None);
    }
    // Both attempts return no voice, but the error is logged for the first one alone.
    EXPECT_EQ(TakeErrors("broken.ogg"), 1);
}

TEST_F(Mixer, IsSilentWithoutADevice) {
    EXPECT_TRUE(dynamic_cast<SilentAudioDevice*>(Open("none").get()));
}

}  // namespace
