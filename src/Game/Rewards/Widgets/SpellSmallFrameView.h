#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"

namespace casting {
class SpellConfig;
}

namespace ui {
class Image;
}

namespace rewards {

/// The sprites of one rarity.
struct RareFramePair {
    /// The first pair of the spell's rarity; throws when there is none.
    static const RareFramePair& Of(const casting::SpellConfig& spell,
                                   const std::vector<RareFramePair>& pairs);

    engine::Sprite RareFrame;
    engine::Sprite RareBG;
    engine::Sprite PuzzleIcon;
    boot::RareType RareType{};

    ENGINE_FIELDS(RareFramePair, RareFrame, RareBG, PuzzleIcon, RareType)
};

/// A spell's small picture in the frame of its rarity.
class SpellSmallFrameView : public engine::Component {
public:
    void InitializeSpellFrame(const casting::SpellConfig& spellConfig);

private:
    engine::Ref<ui::Image> rareFrame;
    engine::Ref<ui::Image> rareBG;
    engine::Ref<ui::Image> cardArt;
    std::vector<RareFramePair> rareFramePairs;

    ENGINE_FIELDS(SpellSmallFrameView, rareFrame, rareBG, cardArt, rareFramePairs)
};

}  // namespace rewards
