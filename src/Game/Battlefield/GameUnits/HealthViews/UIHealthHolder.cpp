#include "Game/Battlefield/GameUnits/HealthViews/UIHealthHolder.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Widget.h"
#include "Game/Battlefield/GameUnits/HealthViews/HealthBarProvider.h"
#include "Game/Battlefield/GameUnits/HealthViews/UIHealthViewAdapter.h"

namespace battlefield {

ENGINE_REGISTER(UIHealthHolder)

engine::Ref<HealthBar> UIHealthHolder::Register(UIHealthViewAdapter& adapter) {
    if (_adapters.Contains(adapter)) {
        throw engine::InvalidOperationError(adapter.Owner().Name() + " already has a health bar.");
    }
    const engine::Ref<HealthBar> bar = provider->CreateOrGet(adapter.Variant(), container);
    if (bar) {
        _adapters.Add(adapter, bar);
    }
    return bar;
}

void UIHealthHolder::Unregister(UIHealthViewAdapter& adapter) {
    if (const engine::Ref<HealthBar> bar = _adapters.ValueOr(adapter)) {
        bar->Hide();
    }
    _adapters.Remove(adapter);
}

engine::Vec2 UIHealthHolder::PlaceOver(const UIHealthViewAdapter& adapter,
                                       const engine::Camera& camera) const {
    const int offset =
        adapter.Variant() == HealthBarVariant::BossHealth ? bossHealthBarHeightOffset : healthBarHeightOffset;
    const engine::Vec2 onScreen = camera.WorldToScreenPoint(adapter.GetTransform().Position());
    return ui::ScreenToLocal(*canvasRect, onScreen) - canvasRect->LocalRect().Center() +
           engine::Vec2(0, adapter.HeightOffset() + static_cast<float>(offset));
}

void UIHealthHolder::LateUpdate() {
    // Looked up once for all the bars: without a camera none of them can be placed.
    const engine::Ref<engine::Camera> camera = mainCamera ? mainCamera.Get() : engine::Camera::Main();
    if (!camera) {
        return;
    }
    for (const auto& [adapter, bar] : _adapters) {
        engine::Guarded([&] { Follow(*adapter, *bar, *camera); });
    }
}

void UIHealthHolder::Follow(const UIHealthViewAdapter& adapter, HealthBar& bar,
                            const engine::Camera& camera) const {
    const engine::Vec2 place = PlaceOver(adapter, camera);
    bar.ShowIfNeed();
    bar.SetPosition(place);
}

}  // namespace battlefield
