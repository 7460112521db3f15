/*
 * Keeps a single mission logger across scenes and counts a match once for each start.
 * StopLogRecording clears the started flag and so allows the next count.
 */
#include "Game/Common/LoggerSystem/Match/MissionLogger.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"

namespace common {

ENGINE_REGISTER(MissionLogger)

std::string MissionHelper::GetMissionId(int missionId, int pveCycleCount) {
    // Mission 7 in cycle 2 gives "mission_7_c2".
    return fmt::format("mission_{}_c{}", missionId, pveCycleCount);
}

engine::Ref<MissionLogger> MissionLogger::Instance() {
    return engine::Single<engine::Ref<MissionLogger>>();
}

void MissionLogger::WhenCreated() {
    // A later copy removes its whole owner, not just this component.
    if (Instance()) {
        Owner().Destroy();
    } else {
        engine::Single<engine::Ref<MissionLogger>>() = this;
        Owner().KeepAcrossScenes();
    }
}

void MissionLogger::StartLogRecording() {
    // The flag is set before counting, so repeated starts count once. A failed count keeps the
    // former id and is not tried again until the recording is stopped.
    if (!std::exchange(_isStarted, true)) {
        engine::Guarded([this] { _currentMatchId = CountMatch(); });
    }
}

void MissionLogger::LogMissionStart(const battlefield::MatchStartupData&, int, int) {
    throw engine::NotImplementedError();
}

void MissionLogger::LogMissionFinish(boot::MatchResult) {
    throw engine::NotImplementedError();
}

}  // namespace common
