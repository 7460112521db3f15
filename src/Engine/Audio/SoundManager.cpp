/*
 * Keeps a share of every prepared sound and advances them all on each drawing phase. That share
 * lets a sound its user has dropped play on until `Update` finds it inaudible and removes it.
 */
#include "Engine/Audio/SoundManager.h"

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"

namespace engine {

SoundManager::SoundManager() {
    FrameLoop::On(Phase::Drawing).Subscribe(this, &SoundManager::Update);
    Scenes::Unloaded().Subscribe(this, &SoundManager::OnSceneUnloaded);
}

std::shared_ptr<SoundInstance> SoundManager::Prepare(SoundChannel channel, const Sound& sound,
                                                     SoundOptions options) {
    if (!sound) {
        throw ArgumentNullError("sound");
    }
    Service<IAudioDevice>().Prepare(sound);
    return _instances.emplace_back(std::make_shared<SoundInstance>(channel, sound, options));
}

void SoundManager::StopAll() {
    for (const auto& instance : _instances) {
        instance->Silence();
    }
}

bool SoundManager::IsDuplicateMusic(const Sound& sound) const {
    return _ignoreDuplicateMusic && std::ranges::any_of(_instances, [&](const auto& instance) {
               // Sounds are compared by path. A track that is fading out does not count as
               // playing, so it can be started again.
               return instance->Channel() == SoundChannel::Music && instance->GetSound() == sound &&
                      instance->IsPlaying();
           });
}

void SoundManager::Update() {
    for (const auto& instance : _instances) {
        // A count of 1 means that only `_instances` holds the sound. The loops must take
        // references, since a copied pointer would raise the count.
        if (instance.use_count() == 1 && instance->options.loop) {
            instance->Stop();  // nobody is left who could
        }
        instance->Advance(Time::UnscaledDelta());
    }
    std::erase_if(_instances,
                  [](const auto& instance) { return instance.use_count() == 1 && !instance->IsAudible(); });
}

void SoundManager::OnSceneUnloaded() {
    for (const auto& instance : _instances) {
        if (!instance->options.persistent) {
            instance->Stop();
        }
        // Persistent effects are released too; the device keeps those still playing.
        if (instance->Channel() == SoundChannel::Effects && !_keepIdleEffects) {
            Service<IAudioDevice>().Release(instance->GetSound());
        }
    }
}

}  // namespace engine
