/*
 * Registers the section configs and finds a section's period in two steps, from section to
 * duration type and from that to days, so `Weekly` gives 7 unless the asset sets another length.
 */
#include "Game/Quests/Configs/PlayerTasksConfig.h"

#include "Engine/Assets/Register.h"

namespace quests {

ENGINE_REGISTER(DailyRegularSectionConfig)
ENGINE_REGISTER(DailyRandomSectionConfig)
ENGINE_REGISTER(WeeklySectionSectionConfig)
ENGINE_REGISTER(CareerSectionConfig)
ENGINE_REGISTER(PlayerTasksConfig)

std::optional<DurationType> PlayerTasksConfig::GetDurationType(PlayerTaskSectionType sectionType) {
    switch (sectionType) {
        case PlayerTaskSectionType::DailyRegular:
        case PlayerTaskSectionType::DailyRandom:
            return DurationType::Daily;
        case PlayerTaskSectionType::Weekly:
            return DurationType::Weekly;
        // `Career` ends up here and has no period, so callers must handle an empty result.
        default:
            return std::nullopt;
    }
}

std::optional<double> PlayerTasksConfig::GetDurationInDays(DurationType durationType) const {
    switch (durationType) {
        case DurationType::Daily:
            return dailySectionDays;
        case DurationType::Weekly:
            return weeklySectionDays;
        // `Undefined` has no length, which is kept apart from a length of 0 days.
        default:
            return std::nullopt;
    }
}

}  // namespace quests
