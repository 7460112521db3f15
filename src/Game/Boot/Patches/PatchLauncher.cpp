/*
 * Runs the listed patches one after another once the player data is ready. Each passes the same
 * gates: its id is not yet completed, it says it is needed, and its change to the models succeeds.
 * Only then is it saved.
 */
#include "Game/Boot/Patches/PatchLauncher.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Patches/PatchBase.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace boot {

using common::Logger;

ENGINE_REGISTER(PatchLauncher)

engine::Routine PatchLauncher::Launch() {
    co_await engine::Until([] { return GameDataService::Instance().IsInitialized(); });
    Logger::LogDebug(this, "Start patching...");
    for (const engine::Ref<PatchBase>& patch : patches) {
        co_await Run(patch);
    }
}

engine::Routine PatchLauncher::Run(engine::Ref<PatchBase> patch) {
    std::vector<std::string>& completed = GameDataService::Instance().CompletedPatches;
    const std::string id = patch->GetPatchId();
    // Of two patches that share an id, the later one is skipped once the earlier has completed.
    if (engine::Contains(completed, id)) {
        Logger::LogDebug(this, "Is already patched: " + id);
        co_return;
    }
    if (!engine::GuardedOr(false, [&] { return patch->IsNeedToPatch(); })) {
        Logger::LogDebug(this, "Patch is not required: " + id);
        co_return;
    }
    Logger::LogDebug(this, "Start patch: " + id);
    if (!engine::GuardedOr(false, [&] { return patch->Launch(); })) {
        Logger::LogError(this, "Failed patch: " + id);
        co_return;
    }
    co_await patch->Save();
    // Recorded only after the save. A patch that was not required or that failed leaves no record,
    // so the next launch checks it again.
    completed.push_back(id);
    Logger::LogDebug(this, "Finish patch: " + id);
}

}  // namespace boot
