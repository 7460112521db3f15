#include "Game/Boot/GameData/Records/GearProgressionsData.h"

#include "Engine/Core/Format.h"

namespace boot {
namespace {

// The patches and the hero screen go through every socket.
constexpr int MostSockets = 64;

}  // namespace

void GearProgressionsData::Validate() const {
    if (!GearPresets || GearPresets->empty()) {
        throw engine::LoadError("The gear record has no GearPresets.");
    }
    for (const auto& [index, preset] : *GearPresets) {
        for (const GearData& gear : preset) {
            if (gear.MaxGemCount > MostSockets) {
                throw engine::LoadError(engine::Format("The gear record gives a {0} {1} sockets.",
                                                       gear.GearType, gear.MaxGemCount));
            }
        }
    }
}

}  // namespace boot
