#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Loot/Loot.h"

namespace battlefield {

class LootCounterView;

/// Adds up the gold and the gems collected in this match.
class LootCounter final : public engine::Component {
public:
    void CollectLoot(const Loot& loot);

    const LootTotals& CollectedLoot() const { return _collectedLoot; }
    engine::Ref<LootCounterView> View() const { return view; }

private:
    engine::Ref<LootCounterView> view;
    LootTotals _collectedLoot{{boot::CurrencyType::Soft, 0}, {boot::CurrencyType::Hard, 0}};

    ENGINE_FIELDS(LootCounter, view)
};

}  // namespace battlefield
