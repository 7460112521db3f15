/*
 * Takes effects in, runs them and drops them once they end, keeping their views in step. An effect
 * is set up, begun, listed and then shown; the update walks the list only when needed. Any call
 * into an effect may clear the list, so the clear count is compared after such calls.
 */
#include "Game/Battlefield/Effects/EffectsContainer.h"

#include <utility>

#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/Effects/EffectsViewContainer.h"

namespace battlefield {

bool EffectsContainer::TryApplyEffect(std::shared_ptr<Effect> effect) {
    return engine::GuardedOr(false, [&] {
        // The unit is asked first, so a refusal leaves the effect unbound.
        if (!CanApplyNewEffect() || !engine::Require(effect, "effect").TrySetUp(*this)) {
            return false;
        }
        BeginEffect(effect);
        return true;
    });
}

bool EffectsContainer::TryApplyEffect(std::shared_ptr<Effect> effect,
                                      engine::Ref<EffectVFXViewInstance> view) {
    if (view) {
        // Added before the effect begins, because the views are started at the end of that step.
        engine::Require(effect, "effect").AddVFXView(view);
    }
    const bool isApplied = TryApplyEffect(std::move(effect));
    if (view && !isApplied) {
        view->ReturnToPool();
    }
    return isApplied;
}

void EffectsContainer::Clear() {
    engine::Guarded([this] {
        // Walks a copy, as ending an effect can run code that changes the list.
        for (const std::shared_ptr<Effect>& effect : std::list(_effects)) {
            EndAsCleared(*effect);
        }
        _effects.clear();
        _everyFrameCount = 0;
        // Tells a walk or a begin further up the call stack that its list has been emptied.
        ++_clearCount;
        cleared.Raise(this);
    });
}

void EffectsContainer::Update() {
    // Only read on the way out, so that an idle unit's update leaves its memory clean.
    if (!_hasEndedEffect && _everyFrameCount == 0) {
        RestUpdate();
        return;
    }
    // Cleared before the walk, so that an effect ending behind the walk brings on the next one.
    _hasEndedEffect = false;
    const int clearCount = _clearCount;
    // The count is tested before the iterator, which a clear would have left dangling.
    for (auto next = _effects.begin(); _clearCount == clearCount && next != _effects.end();) {
        // Steps ahead first, so that erasing this node does not break the walk.
        const auto node = next++;
        // This copy keeps the effect alive after its node is erased or the list is cleared.
        const std::shared_ptr<Effect> effect = *node;
        engine::Guarded([&] {
            if (effect->ActsEveryFrame()) {
                effect->Process();
            }
            // After a clear the node no longer exists and the effect's views have already been
            // stopped.
            if (_clearCount == clearCount && effect->IsEnded()) {
                // Erased before the end is announced, so listeners see a list without this effect.
                _effects.erase(node);
                _everyFrameCount -= effect->ActsEveryFrame();
                EndEffect(*effect, false);
            }
        });
    }
}

void EffectsContainer::BeginEffect(const std::shared_ptr<Effect>& effect) {
    const int clearCount = _clearCount;
    effect->Begin();
    if (_clearCount != clearCount) {
        // Its first hit killed the unit: listed now, it would follow the unit into its next life.
        EndAsCleared(*effect);
        return;
    }
    _effects.push_back(effect);
    if (effect->ActsEveryFrame()) {
        ++_everyFrameCount;
        WakeUpdate();
    }
    effectsViewContainer->OnEffectBegin(*effect);
}

void EffectsContainer::EndEffect(Effect& effect, bool wasCleared) {
    effectsViewContainer->OnEffectEnd(effect, wasCleared);
    if (!wasCleared) {
        effectSelfEnded.Raise(this, effect);
    }
}

void EffectsContainer::EndAsCleared(Effect& effect) {
    // Views are stopped before the effect itself is ended.
    EndEffect(effect, true);
    effect.ForceEnd();
}

}  // namespace battlefield
