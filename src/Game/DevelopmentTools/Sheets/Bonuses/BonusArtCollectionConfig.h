// The pictures that the designers' bonus tools can choose from.
#pragma once

#include "Engine/Render/Sprite.h"
#include "Game/DevelopmentTools/Sheets/Bonuses/BonusParser.h"

namespace devtools {

// The written-out numbers keep each value fixed when entries are added or reordered.
enum class BonusFrameType { Undefined = 0, Blue = 1, Purple = 2, Red = 3, Violet = 4 };

enum class BonusIconType {
    Undefined = 0,
    Health = 1,
    Mana = 2,
    AllDamage = 3,
    ManaRegen = 4,
    SpellDamage = 5,
    BurnEffect = 6,
    StunEffect = 7,
    FreezeEffect = 8,
    TowerAttack = 9
};

// Pairs a frame colour with its picture.
struct BonusFrame {
    BonusFrameType type{};
    engine::Sprite icon;
};

// Pairs an icon kind with its picture.
struct BonusIcon {
    BonusIconType type{};
    engine::Sprite icon;
};

// Ties a bonus kind of the sheet to its two pictures.
struct BonusArt {
    BonusType type{};
    engine::Sprite icon;
    engine::Sprite frame;

    ENGINE_FIELDS(BonusArt, type, icon, frame)
};

class BonusArtCollectionConfig final : public engine::Asset {
public:
    // A plain list: nothing here ensures that a kind has an entry, or that it has only one.
    std::vector<BonusArt> bonusArts;

    ENGINE_FIELDS(BonusArtCollectionConfig, bonusArts)
};

}  // namespace devtools
