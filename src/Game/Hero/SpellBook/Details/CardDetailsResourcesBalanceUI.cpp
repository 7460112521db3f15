/*
 * Shows gold, gems and the universal shards of one rarity. SetRarity stores the rarity and
 * redraws, and later currency or shard events redraw with the stored one. Each update rewrites all
 * the labels and both icons, so the handlers need not know what has changed.
 */
#include "Game/Hero/SpellBook/Details/CardDetailsResourcesBalanceUI.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace hero {

ENGINE_REGISTER(ShardIconsConfig)
ENGINE_REGISTER(CardDetailsResourcesBalanceUI)

void CardDetailsResourcesBalanceUI::SetRarity(boot::RareType rareType) {
    // Kept for updates started by events; until the first call it is Common.
    _currentRarity = rareType;
    UpdateBalance();
}

void CardDetailsResourcesBalanceUI::UpdateBalance() {
    const boot::PlayerResourcesModel& resources = boot::GameDataService::Instance().PlayerResources();
    goldBalanceTextField->SetText(std::to_string(resources.GetCurrencyBalance(boot::CurrencyType::Soft)));
    gemsBalanceTextField->SetText(std::to_string(resources.GetCurrencyBalance(boot::CurrencyType::Hard)));
    shardsBalanceTextField->SetText(std::to_string(resources.GetUniversalShardBalance(_currentRarity)));

    const ShardIcon* icons = engine::FindIf(
        shardIconsConfig->ShardIcons(), [&](const ShardIcon& each) { return each.rarity == _currentRarity; });
    // The config must have an entry for the current rarity. Without one this throws after the
    // labels are written but before the icons change.
    if (!icons) {
        throw engine::ArgumentNullError("shardIconData");
    }
    shardImage->SetSprite(icons->shardIcon);
    shardButtonImage->SetSprite(icons->plusButtonIcon);
}

void CardDetailsResourcesBalanceUI::WhenEnabled() {
    // The resources are subscribed to only if the data is ready when the component is enabled.
    if (const boot::GameDataService& data = boot::GameDataService::Instance(); data.IsInitialized()) {
        const auto update = [this] { UpdateBalance(); };
        data.PlayerResources().CurrencyAmountChanged.SubscribeWhileEnabled(this, update);
        data.PlayerResources().IndividualShardsChanged.SubscribeWhileEnabled(this, update);
        data.PlayerResources().UniversalShardsChanged.SubscribeWhileEnabled(this, update);
    }
}

}  // namespace hero
