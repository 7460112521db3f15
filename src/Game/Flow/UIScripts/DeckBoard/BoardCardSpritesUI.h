#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace ui {
class Image;
}  // namespace ui

namespace flow {

struct RaritySprites {
    engine::Sprite CardBg;
    engine::Sprite ArtBg;
    engine::Sprite ArtFrame;
    engine::Sprite LvlBg;

    ENGINE_FIELDS(RaritySprites, CardBg, ArtBg, ArtFrame, LvlBg)
};

/// Dresses a card in the sprites of its rarity.
class BoardCardSpritesUI final : public engine::Component {
public:
    /// `Epic` wears the legendary set, and whatever has no set of its own the common one.
    void SetRaritySprites(boot::RareType rarity);
    void SetSprites(const RaritySprites& sprites);
    void SetCommon() { SetSprites(common); }
    void SetRare() { SetSprites(rare); }
    void SetLegendary() { SetSprites(legendary); }

private:
    engine::Ref<ui::Image> cardBg;
    engine::Ref<ui::Image> artBg;
    engine::Ref<ui::Image> artFrame;
    engine::Ref<ui::Image> lvlBg;
    RaritySprites common;
    RaritySprites rare;
    RaritySprites legendary;

    ENGINE_FIELDS(BoardCardSpritesUI, cardBg, artBg, artFrame, lvlBg, common, rare, legendary)
};

}  // namespace flow
