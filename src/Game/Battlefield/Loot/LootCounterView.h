#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Loot/Loot.h"

namespace ui {
class Animation;
class Text;
}  // namespace ui

namespace battlefield {

/// The gold and gem totals of the match screen. It throws for any other currency.
class LootCounterView final : public engine::Component {
public:
    void Setup(const LootTotals& loot);
    void Animate(boot::CurrencyType currencyType);

    /// Where flying loot ends.
    engine::Ref<engine::Transform> GoldIconParent() const { return goldIconParent; }
    engine::Ref<engine::Transform> GemIconParent() const { return gemIconParent; }

private:
    static bool IsGold(boot::CurrencyType currencyType);

    engine::Ref<ui::Text> goldCounter;
    engine::Ref<ui::Text> gemsCounter;
    engine::Ref<ui::Animation> goldCollectionAnimation;
    engine::Ref<ui::Animation> gemsCollectionAnimation;
    engine::Ref<engine::Transform> goldIconParent;
    engine::Ref<engine::Transform> gemIconParent;

    ENGINE_FIELDS(LootCounterView, goldCounter, gemsCounter, goldCollectionAnimation, gemsCollectionAnimation,
                  goldIconParent, gemIconParent)
};

}  // namespace battlefield
