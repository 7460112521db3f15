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

engine::Vec2 UIHealthHolder::PlaceOver(const UIHealthViewAdapter& adapter, const Placing& placing) const {
    const int offset =
        adapter.Variant() == HealthBarVariant::BossHealth ? bossHealthBarHeightOffset : healthBarHeightOffset;
    const engine::Vec2 onScreen = placing.view.ToScreen(adapter.GetTransform().Position());
    return ui::Unplace(placing.canvas, onScreen).value_or(engine::Vec2(0)) - placing.canvasCenter +
           engine::Vec2(0, adapter.HeightOffset() + static_cast<float>(offset));
}

void UIHealthHolder::LateUpdate() {
    // Looked up once for all the bars: without a camera none of them can be placed.
    const engine::Ref<engine::Camera> camera = mainCamera ? mainCamera.Get() : engine::Camera::Main();
    if (!camera || _adapters.empty()) {
        return;
    }
    // Placing a bar moves neither the camera nor the canvas, so one reading of them serves the whole frame.
    const Placing placing{camera->GetProjection(), ui::LocalToScreen(*canvasRect),
                          canvasRect->LocalRect().Center()};
    for (const auto& [adapter, bar] : _adapters) {
        engine::Guarded([&] { Follow(*adapter, *bar, placing); });
    }
}

void UIHealthHolder::Follow(const UIHealthViewAdapter& adapter, HealthBar& bar,
                            const Placing& placing) const {
    const engine::Vec2 place = PlaceOver(adapter, placing);
    bar.ShowIfNeed();
    bar.SetPosition(place);
}

}  // namespace battlefield
