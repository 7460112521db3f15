/*
 * Ends a drop's time on screen by crediting its loot to the match's counter and giving the view
 * back.
 */
#include "Game/Battlefield/Loot/LootView.h"

#include "Engine/Core/Log.h"
#include "Game/Battlefield/Loot/LootCounter.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {

void LootView::Collect() {
    if (!_loot) {
        common::Logger::LogError(this, "Failed to collect loot. Loot is null.");
        return;
    }
    engine::Guarded([&] {
        LootCounter()->CollectLoot(*_loot);
        // Emptied after the count, so a second call logs an error instead of counting twice.
        _loot.reset();
        ReturnToPool();
    });
}

engine::Ref<LootCounter> LootView::LootCounter() {
    return boot::CoreGameContext::Instance()->LootCounter();
}

}  // namespace battlefield
