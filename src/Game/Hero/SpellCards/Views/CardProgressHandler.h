#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Slider;
class Text;
}  // namespace ui

namespace hero {

/// A part of a card that shows what the player can pay. Set its balance before refreshing it.
class IHasBalance {
public:
    virtual ~IHasBalance() = default;

    virtual void SetBalance(int gold, int individualShards, int universalShards) = 0;
};

struct CurrentViewBalance {
    int GoldBalance = 0;
    int IndividualShardsBalance = 0;
    int UniversalShardsBalance = 0;
    int RequiredShards = 0;
    int RequiredGold = 0;
};

/// A card's shard bar: its own shards, the universal ones behind them, and a mark when it can be upgraded.
class CardProgressHandler final : public engine::Component, public IHasBalance {
public:
    void SetBalance(int gold, int individualShards, int universalShards) override;
    void Refresh(int requiredShards, int requiredGold, bool isMaxLevel);
    CurrentViewBalance GetCurrentViewBalance() const { return _balance; }

private:
    engine::Ref<ui::Slider> individualShardsSlider;
    engine::Ref<ui::Slider> universalShardsSlider;
    engine::Ref<engine::SceneObject> upgradeAvailableIcon;
    engine::Ref<ui::Text> progressFiled;
    CurrentViewBalance _balance;

    ENGINE_FIELDS(CardProgressHandler, individualShardsSlider, universalShardsSlider, upgradeAvailableIcon,
                  progressFiled)
};

}  // namespace hero
