/*
 * Holds the authored look of the cards by rarity. A RarityConfig carries the sprites of one rarity
 * and links to a separate colour asset, and each SpellConfig links to the RarityConfig that it
 * uses.
 */
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/Sprite.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"

namespace casting {

/// The colours of a rarity.
class RarityColorConfig final : public engine::Asset {
public:
    engine::Color firstColor;
    engine::Color secondColor;
    engine::Color borderColor;
    engine::Color greenColor;
    engine::Color grayColor;

    ENGINE_FIELDS(RarityColorConfig, firstColor, secondColor, borderColor, greenColor, grayColor)
};

/// How the cards of one rarity look.
class RarityConfig final : public engine::Asset {
public:
    // GetSpellsByRarity compares this value, reached through the spell's own link.
    boot::RareType rareType{};
    // A link and not a copy, so several rarities can share one set of colours.
    engine::Ref<RarityColorConfig> colorSet;
    engine::Sprite background;
    engine::Sprite frame;
    engine::Sprite noTextFrame;
    engine::Sprite cardDetailsBorderSprite;
    engine::Sprite universalShardsFillImage;
    engine::Sprite progressBarShardsBgImage;
    engine::Sprite levelBgImage;

    ENGINE_FIELDS(RarityConfig, rareType, colorSet, background, frame, noTextFrame, cardDetailsBorderSprite,
                  universalShardsFillImage, progressBarShardsBgImage, levelBgImage)
};

}  // namespace casting
