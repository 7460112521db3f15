#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Hero/GemsSystem/Gem.h"

namespace ui {
class Image;
}

namespace hero {

/// A tiny picture of one gem slot.
class GemCounterIconView final : public engine::Component {
public:
    struct GemRarePair {
        boot::RareType rareType{};
        engine::Sprite sprite;

        ENGINE_FIELDS(GemRarePair, rareType, sprite)
    };

    /// A rarity that is not listed is logged and gets the first sprite.
    void SetActive(boot::RareType rarity);
    void SetInActive();
    void SetLockedState();

private:
    engine::Ref<ui::Image> gemImageField;
    engine::Sprite inactiveState;
    engine::Sprite lockedState;
    std::vector<GemRarePair> gemRarePairs;

    ENGINE_FIELDS(GemCounterIconView, gemImageField, inactiveState, lockedState, gemRarePairs)
};

/// The row of them under a piece: its gems, then its free slots, then the locked ones.
class GearGemsCounterView final : public engine::Component {
public:
    void Setup(const std::vector<Gem>& gems, int unlockedSlotCount);

private:
    std::vector<engine::Ref<GemCounterIconView>> gemsCounterIconViews;

    ENGINE_FIELDS(GearGemsCounterView, gemsCounterIconViews)
};

}  // namespace hero
