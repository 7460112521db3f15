/*
 * Stores the consent answer in the player's record, starts its save as a routine and raises the
 * completion event without waiting for that save.
 */
#include "Game/Boot/ContextScreen/ContextScreenController.h"

#include "Engine/Core/Log.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"

namespace boot {

void ContextScreenController::ApplyAnswer(bool allowed) {
    engine::Guarded([&] {
        PlayerModel& player = GameDataService::Instance().Player();
        player.SetConsentPermissionStatus(allowed ? PermissionStatus::Allowed : PermissionStatus::Denied);
        CoroutineHandler::StartRoutine(player.ApplyChanges());
    });
    // Stays outside the guarded block, so waiting listeners hear the answer.
    RequestComplete(allowed);
}

}  // namespace boot
