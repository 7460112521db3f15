/*
 * Drives the store from the frame loop and from the events of the game's life. Losing the focus
 * settles and flushes in one go, while on the way out the quitting event settles and the stopped
 * event flushes. The settling frames reach the store through the Drawing subscription, which is
 * what counts them.
 */
#include "Platform/Storage/SaveKeeper.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Routines/Workers.h"
#include "Engine/Runtime.h"
#include "Platform/Storage/SqliteKeyValueStore.h"

namespace platform {
namespace {

constexpr float SettleFrameSeconds = 1.f / 60;

}  // namespace

SaveKeeper::SaveKeeper(std::shared_ptr<SqliteKeyValueStore> store) : _store(std::move(store)) {
    engine::FrameLoop::On(engine::Phase::Drawing).Subscribe(this, [this] {
        _store->EndFrame(engine::Single<engine::Workers>().IsBusy());
    });
    auto& lifecycle = engine::Single<engine::Lifecycle>();
    lifecycle.focusChanged.Subscribe(this, &SaveKeeper::OnFocusChanged);
    lifecycle.quitting.Subscribe(this, &SaveKeeper::Settle);
    lifecycle.stopped.Subscribe(this, &SaveKeeper::Flush);
}

void SaveKeeper::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) {
        Settle();
        Flush();
    }
}

void SaveKeeper::Settle() {
    _store->Unsettle();
    // Takes at least four steps: one to clear the disturbance just set, then three quiet ones.
    for (int frame = 0; frame < MaxSettleFrames && !_store->IsSettled(); ++frame) {
        // These frames take no time, so they would all pass before a worker had finished.
        engine::Single<engine::Workers>().Finish();
        engine::Single<engine::FrameLoop>().Step(SettleFrameSeconds);
    }
}

void SaveKeeper::Flush() {
    _store->Flush();
}

}  // namespace platform
