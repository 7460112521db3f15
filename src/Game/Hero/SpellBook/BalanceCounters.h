#pragma once

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Ref.h"

namespace ui {
class Text;
}  // namespace ui

namespace hero {

/// The labels that show the three balances of universal shards and the castle's health.
struct BalanceCounters {
    void Refresh() const;

    engine::Ref<ui::Text> commonShardsCounter;
    engine::Ref<ui::Text> rareShardsCounter;
    engine::Ref<ui::Text> epicShardsCounter;
    engine::Ref<ui::Text> healthCounter;

    ENGINE_FIELDS(BalanceCounters, commonShardsCounter, rareShardsCounter, epicShardsCounter, healthCounter)
};

}  // namespace hero
