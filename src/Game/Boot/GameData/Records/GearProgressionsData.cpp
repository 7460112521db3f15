/*
 * Throws a LoadError for a gear record whose presets are absent or empty.
 */
#include "Game/Boot/GameData/Records/GearProgressionsData.h"

#include "Engine/Core/Format.h"

namespace boot {

void GearProgressionsData::Validate() const {
    if (!GearPresets || GearPresets->empty()) {
        throw engine::LoadError("The gear record has no GearPresets.");
    }
}

}  // namespace boot
