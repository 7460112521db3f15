/*
 * Plays sounds on a fixed set of mixer channels. Prepare starts decoding on another thread and
 * keeps the future by path; Play waits for it, takes a free channel and hands out a new voice
 * number. Later calls find the channel through that number, so a voice whose channel has been
 * reused is simply not found.
 */
#include "Platform/Sdl/MixerAudioDevice.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "Engine/Audio/SilentAudioDevice.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Core/Log.h"

namespace platform {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;  // 23 ms

std::shared_ptr<Mix_Chunk> Decode(const std::string& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE makes the loader close the stream. A null chunk stands for bytes that could not be
    // decoded.
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, SDL_TRUE) : nullptr;
    SDL_TLSCleanup();  // SDL frees its error text by itself only on threads that it started
    return {chunk, Mix_FreeChunk};
}

int MixerVolume(float volume) {
    // Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<engine::IAudioDevice> MixerAudioDevice::OpenOrSilence() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferFrames) == 0) {
        Mix_Init(MIX_INIT_OGG);
        Mix_AllocateChannels(Channels);
        return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice);
    }
    // The error text is read before the subsystem is shut down, which may change it.
    engine::Log::Info(fmt::format("Playing without sound: {}", SDL_GetError()));
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return std::make_unique<engine::SilentAudioDevice>();
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    // Chunks must be freed while the mixer is still open. Dropping a future from std::async also
    // waits for its decoding to end.
    _decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::Prepare(const engine::Sound& sound) {
    if (!_decoded.contains(sound.Path())) {
        // std::async copies its arguments, so the task does not depend on the sound's own bytes.
        _decoded[sound.Path()].chunk = std::async(std::launch::async, Decode, sound.Bytes());
    }
}

void MixerAudioDevice::Release(const engine::Sound& sound) {
    const auto found = _decoded.find(sound.Path());
    if (found == _decoded.end()) {
        return;
    }
    for (int channel = 0; channel < Channels; ++channel) {
        // A chunk in use must not be freed, so the entry stays until a later Release finds it
        // idle.
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == found->second.chunk.get().get()) {
            return;
        }
    }
    _decoded.erase(found);
}

engine::Voice MixerAudioDevice::Play(const engine::Sound& sound, float volume, bool loop) {
    Prepare(sound);
    Decoded& decoded = _decoded.at(sound.Path());
    Mix_Chunk* chunk = decoded.chunk.get().get();
    // The exchange runs only for a null chunk, so a broken sound is logged once, not at each Play.
    if (!chunk && !std::exchange(decoded.failureReported, true)) {
        engine::Log::Error(fmt::format("{} is not a sound that can be played", sound.Path()));
    }
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) {
        return engine::Voice::None;
    }
    // Set before playback starts, so no samples are heard at the channel's previous volume.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    // Overwrites the channel's old voice: if voice 5 ended here and voice 9 takes over, Stop(5)
    // does nothing.
    return _voices.at(channel) = engine::Voice{++_lastVoice};
}

void MixerAudioDevice::SetVolume(engine::Voice voice, float volume) {
    if (const auto channel = ChannelOf(voice)) {
        Mix_Volume(*channel, MixerVolume(volume));
    }
}

void MixerAudioDevice::Stop(engine::Voice voice) {
    if (const auto channel = ChannelOf(voice)) {
        Mix_HaltChannel(*channel);
    }
}

bool MixerAudioDevice::IsPlaying(engine::Voice voice) const {
    const auto channel = ChannelOf(voice);
    // A finished voice keeps its channel number until another sound takes the channel, so the
    // mixer is asked as well.
    return channel && Mix_Playing(*channel);
}

std::optional<int> MixerAudioDevice::ChannelOf(engine::Voice voice) const {
    const auto found = std::ranges::find(_voices, voice);
    if (voice == engine::Voice::None || found == _voices.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - _voices.begin());
}

}  // namespace platform
