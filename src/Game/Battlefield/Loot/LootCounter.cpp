/*
 * Keeps the running totals of a match and has the view show them after each pickup.
 */
#include "Game/Battlefield/Loot/LootCounter.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Battlefield/Loot/LootCounterView.h"

namespace battlefield {

ENGINE_REGISTER(LootCounter)

void LootCounter::CollectLoot(const Loot& loot) {
    // Added outside the guard, so loot still counts when the view fails.
    _collectedLoot[loot.CurrencyType] += loot.Count;
    engine::Guarded([&] {
        view->Setup(_collectedLoot);
        view->Animate(loot.CurrencyType);
    });
}

}  // namespace battlefield
