#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace hero {

struct ShardIcon {
    boot::RareType rarity{};
    engine::Sprite shardIcon;
    engine::Sprite plusButtonIcon;

    ENGINE_FIELDS(ShardIcon, rarity, shardIcon, plusButtonIcon)
};

/// For each rarity, its universal shard and the add button beside it.
class ShardIconsConfig final : public engine::Asset {
public:
    const std::vector<ShardIcon>& ShardIcons() const { return shardIcons; }

private:
    std::vector<ShardIcon> shardIcons;

    ENGINE_FIELDS(ShardIconsConfig, shardIcons)
};

/// The balances over the details window: gold, gems and the universal shards of the card's rarity.
class CardDetailsResourcesBalanceUI final : public engine::Component {
public:
    void SetRarity(boot::RareType rareType);
    void UpdateBalance();

private:
    void WhenEnabled() override;
    void FirstUpdate() override { UpdateBalance(); }

    engine::Ref<ui::Text> goldBalanceTextField;
    engine::Ref<ui::Text> gemsBalanceTextField;
    engine::Ref<ui::Text> shardsBalanceTextField;
    engine::Ref<ui::Image> shardImage;
    engine::Ref<ui::Image> shardButtonImage;
    engine::Ref<ShardIconsConfig> shardIconsConfig;
    boot::RareType _currentRarity = boot::RareType::Common;

    ENGINE_FIELDS(CardDetailsResourcesBalanceUI, goldBalanceTextField, gemsBalanceTextField,
                  shardsBalanceTextField, shardImage, shardButtonImage, shardIconsConfig)
};

}  // namespace hero
