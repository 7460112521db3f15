#pragma once

#include <deque>
#include <optional>
#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/OrderedMap.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Boot/GameData/Records/UpdatableData.h"

namespace boot {

/// One gear piece in one preset.
struct GearData : IPrototype<GearData> {
    int Level = 1;
    boot::GearType GearType{};
    engine::OrderedMap<int, std::string> GemSlots;  // gem ids by socket; an empty socket has no entry
    int MaxGemCount = 5;
    int UnlockedGemSlots = 2;
    boot::GearKitType GearKitType = boot::GearKitType::Default;

    ENGINE_FIELDS(GearData, Level, GearType, GemSlots, MaxGemCount, UnlockedGemSlots, GearKitType)
};

/// A deque, since callers hold on to entries.
using GearPreset = std::deque<GearData>;

/// The saved record of the gear presets. They share the pieces' levels and differ in the gems.
struct GearProgressionsData final : SavedRecord<GearProgressionsData> {
    static constexpr const char* Key = "gears_progressions_data";

    /// Refuses a record without presets, which nothing could put right.
    void Validate() const override;

    std::optional<engine::OrderedMap<int, GearPreset>> GearPresets;
    int CurrentPresetIndex = 0;

    ENGINE_FIELDS(GearProgressionsData, GearPresets, CurrentPresetIndex)
};

}  // namespace boot
