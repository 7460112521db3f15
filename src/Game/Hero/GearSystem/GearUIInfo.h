// The names and pictures of the gear pieces.
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Render/Sprite.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"

namespace hero {

/// How one piece of one kit looks.
struct GearUIInfo {
    std::string title;
    engine::Sprite art;

    ENGINE_FIELDS(GearUIInfo, title, art)
};

/// The pieces of one kit.
class KitUIInfoConfig final : public engine::Asset {
public:
    struct Pair {
        boot::GearType gearType{};
        GearUIInfo gearInfo;

        ENGINE_FIELDS(Pair, gearType, gearInfo)
    };

    /// Null for a piece that is not listed.
    const GearUIInfo* Find(boot::GearType gearType) const;

    std::vector<Pair> gearUIInfos;

    ENGINE_FIELDS(KitUIInfoConfig, gearUIInfos)
};

/// All the kits. What is not listed is logged and taken from the default kit.
class GearKitsUIInfoCollection final : public engine::Asset {
public:
    struct Pair {
        boot::GearKitType kitType{};
        engine::Ref<KitUIInfoConfig> kitConfig;

        ENGINE_FIELDS(Pair, kitType, kitConfig)
    };

    GearUIInfo GetGearUIInfo(boot::GearKitType kitType, boot::GearType gearType) const;

    std::vector<Pair> gearUIInfos;
    engine::Ref<KitUIInfoConfig> defaultKitConfig;

    ENGINE_FIELDS(GearKitsUIInfoCollection, gearUIInfos, defaultKitConfig)
};

/// The name and symbol of a type of gear, whatever its kit.
struct GearTypeUIInfo {
    std::string title;
    engine::Sprite icon;

    ENGINE_FIELDS(GearTypeUIInfo, title, icon)
};

/// All the types of gear. One that is not listed is logged and gets the default.
class GearTypeUIInfoCollection final : public engine::Asset {
public:
    struct Pair {
        boot::GearType gearType{};
        GearTypeUIInfo gearInfo;

        ENGINE_FIELDS(Pair, gearType, gearInfo)
    };

    const GearTypeUIInfo& GetGearUIInfo(boot::GearType gearType) const;

    std::vector<Pair> gearUIInfos;
    GearTypeUIInfo defaultGearSlotUIInfo;

    ENGINE_FIELDS(GearTypeUIInfoCollection, gearUIInfos, defaultGearSlotUIInfo)
};

}  // namespace hero
