/*
 * Turns a drop in the world into a view on the interface. The spawn point is projected through the
 * camera, then a pooled view of the matching variant is filled, placed and set off.
 */
#include "Game/Battlefield/Loot/UILootSpawner.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Widget.h"

namespace battlefield {

ENGINE_REGISTER(UILootSpawner)

void UILootSpawner::Spawn(const Loot& loot, const engine::Transform& spawnPoint) {
    engine::Guarded([&] {
        const engine::Vec2 screenPoint =
            engine::Require(mainCamera, "mainCamera").WorldToScreenPoint(spawnPoint.Position());
        const engine::Ref<LootView> view = provider->CreateOrGet(GetLootVariant(loot));
        view->Owner().SetParent(container);
        // Loot and position must both be set before Animate, since UILootView reads them there to
        // choose the counter and the point to bounce from.
        view->Setup(loot);
        view->SetPosition({ui::ScreenToLocal(*canvasRect, screenPoint), 0});
        view->Animate();
    });
}

LootVariant UILootSpawner::GetLootVariant(const Loot& loot) {
    switch (loot.CurrencyType) {
        case boot::CurrencyType::Soft:
            return LootVariant::Gold;
        case boot::CurrencyType::Hard:
            return LootVariant::Gem;
    }
    throw engine::ArgumentOutOfRangeError("CurrencyType");
}

}  // namespace battlefield
