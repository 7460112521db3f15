#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/Sprite.h"
#include "Game/Hero/SpellCards/Views/CardProgressHandler.h"
#include "Game/Hero/SpellCards/Views/UniversalShardsPriceView.h"

namespace hero {

class SpellCard;

/// An upgrade button with its price. Set the balance, then refresh it, then show or hide it.
class CardUpgradeButtonView final : public engine::Component, public IHasBalance {
public:
    void SetBalance(int gold, int individualShards, int universalShards) override;
    void Refresh(int requiredShards, int requiredGold, boot::RareType rareType);
    void SetMaxLevelState();
    void Show();
    void Hide();
    /// All three steps for a card, with the player's balances; at its top level the button is hidden.
    void SetupPrice(const SpellCard& spellCard);

    /// These three are as of the last refresh.
    bool IsUpgradeAvailable() const { return _isUpgradeAvailable; }
    bool IsShardsEnough() const { return _isShardsEnough; }
    bool IsGoldEnough() const { return _isGoldEnough; }

    int CalculateUniversalShardsToUseCount(int requiredShards) const;

private:
    void ShowShardsPriceView(boot::RareType rareType, int uniShardsToSpend, bool isEnough);
    void HideShardsPriceView();

    engine::Sprite activeButtonSprite;
    engine::Sprite disabledButtonSprite;
    engine::Color redPriceColor;
    engine::Ref<ui::Image> buttonImage;
    engine::Ref<ui::Text> priceFiled;
    std::vector<engine::Ref<UniversalShardsPriceView>> universalShardsPriceView;
    engine::OptionalRef<common::AbstractSwitcher> maxLevelSwitcher;           // second: at the top level
    std::vector<engine::Ref<common::AbstractSwitcher>> cantUpgradeSwitchers;  // second: something is short
    int _goldBalance = 0;
    int _individualShardsBalance = 0;
    int _universalShardsBalance = 0;
    bool _isUpgradeAvailable = false;
    bool _isShardsEnough = false;
    bool _isGoldEnough = false;

    ENGINE_FIELDS(CardUpgradeButtonView, activeButtonSprite, disabledButtonSprite, redPriceColor, buttonImage,
                  priceFiled, universalShardsPriceView, maxLevelSwitcher, cantUpgradeSwitchers)
};

}  // namespace hero
