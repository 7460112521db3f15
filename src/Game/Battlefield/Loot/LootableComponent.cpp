/*
 * Holds the loot given to an enemy until its health reports a change that leaves it dead, then
 * passes the whole list to the context's spawner. The marker appears with the first loot and goes
 * when the list is cleared, whether by death or by switching off.
 */
#include "Game/Battlefield/Loot/LootableComponent.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/Effects/EffectsViewContainer.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/Loot/LootSpawner.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {

ENGINE_REGISTER(LootableComponent)

void LootableComponent::WhenEnabled() {
    health->HealthChangedAction.SubscribeWhileEnabled(this, &LootableComponent::OnHealthChangedAction);
}

void LootableComponent::AddLoot(const Loot& loot) {
    if (loot.Count <= 0) {
        common::Logger::LogError(this, engine::Format("loot {0} has zero count", loot.CurrencyType));
        return;
    }
    _loots.push_back(loot);
    // One marker serves all the loot. If none could be made, the next loot added tries again.
    if (!_vfxView) {
        ShowMarker();
    }
}

void LootableComponent::ShowMarker() {
    _vfxView = boot::CoreGameContext::Instance()->EffectProvider()->CreateOrReport<EffectVFXViewInstance>(
        vfxVariant, this);
    if (_vfxView) {
        _vfxView->StartView(effectsContainer);
    }
}

void LootableComponent::OnHealthChangedAction() {
    if (!health->IsAlive() && !_loots.empty()) {
        // Guarded so that Clear still runs when the drop throws. Clearing also means that a later
        // health change on the dead enemy finds nothing to drop again.
        engine::Guarded([&] { Drop(GetTransform()); });
        Clear();
    }
}

void LootableComponent::Drop(const engine::Transform& spawnPoint) {
    engine::Require(boot::CoreGameContext::Instance()->LootSpawner(), "spawner").Spawn(_loots, spawnPoint);
}

void LootableComponent::Clear() {
    // The field is emptied before the marker is stopped, so the next AddLoot shows a new one.
    if (const engine::Ref<EffectVFXViewInstance> marker = std::exchange(_vfxView, nullptr)) {
        marker->StopView(true);
    }
    _loots.clear();
}

}  // namespace battlefield
