/*
 * Finds the titles and pictures of gear by scanning lists of pairs held in assets. A lookup by kit
 * has two steps, first the kit and then the piece within it, with the default kit behind both; a
 * lookup by type has one step and one default entry. A miss in either collection is logged and
 * answered with a fallback value.
 */
#include "Game/Hero/GearSystem/GearUIInfo.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace hero {

using common::Logger;
using engine::Format;

ENGINE_REGISTER(KitUIInfoConfig)
ENGINE_REGISTER(GearKitsUIInfoCollection)
ENGINE_REGISTER(GearTypeUIInfoCollection)

const GearUIInfo* KitUIInfoConfig::Find(boot::GearType gearType) const {
    const Pair* found =
        engine::FindIf(gearUIInfos, [&](const Pair& pair) { return pair.gearType == gearType; });
    return found ? &found->gearInfo : nullptr;
}

GearUIInfo GearKitsUIInfoCollection::GetGearUIInfo(boot::GearKitType kitType, boot::GearType gearType) const {
    const Pair* kit = engine::FindIf(gearUIInfos, [&](const Pair& pair) { return pair.kitType == kitType; });
    if (!kit) {
        Logger::LogException(
            engine::KeyNotFoundError(Format("GearUIInfo not found for {0} returning default", kitType)));
    }
    // For an unknown kit this already searches the default one. If the piece is missing there too,
    // a second message is logged and the result is an empty GearUIInfo.
    if (const GearUIInfo* info = (kit ? kit->kitConfig : defaultKitConfig)->Find(gearType)) {
        return *info;
    }
    Logger::LogError(this,
                     Format("GearUIInfo not found for {0} and {1} returning default", gearType, kitType));
    const GearUIInfo* fallback = defaultKitConfig->Find(gearType);
    return fallback ? *fallback : GearUIInfo{};
}

// The result refers into this asset, unlike the copy that the kit lookup returns, so it must not
// outlive the asset or a change to its list.
const GearTypeUIInfo& GearTypeUIInfoCollection::GetGearUIInfo(boot::GearType gearType) const {
    if (const Pair* found =
            engine::FindIf(gearUIInfos, [&](const Pair& pair) { return pair.gearType == gearType; })) {
        return found->gearInfo;
    }
    Logger::LogException(engine::KeyNotFoundError(Format("GearUIInfo not found for {0}", gearType)));
    return defaultGearSlotUIInfo;
}

}  // namespace hero
