/*
 * Lends health bars to unit adapters and moves the lent bars over their units each frame. Register
 * takes a bar from the provider and stores it with the unit's transform and a lift worked out
 * once; LateUpdate then places each bar from that record alone. Unregister hides the bar and drops
 * the record, which ends the placing.
 */
#include "Game/Battlefield/GameUnits/HealthViews/UIHealthHolder.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Widget.h"
#include "Game/Battlefield/GameUnits/HealthViews/HealthBarProvider.h"
#include "Game/Battlefield/GameUnits/HealthViews/UIHealthViewAdapter.h"

namespace battlefield {

ENGINE_REGISTER(UIHealthHolder)

engine::Ref<HealthBar> UIHealthHolder::Register(UIHealthViewAdapter& adapter) {
    if (_lent.Contains(adapter)) {
        throw engine::InvalidOperationError(adapter.Owner().Name() + " already has a health bar.");
    }
    const engine::Ref<HealthBar> bar = provider->CreateOrGet(adapter.Variant(), container);
    if (bar) {
        // The lift is fixed here, so a later change of an offset doesn't reach a bar already lent.
        // With the default offsets, an adapter offset of 10 gives 60 for an ordinary bar and 160
        // for a boss.
        const int offset = adapter.Variant() == HealthBarVariant::BossHealth ? bossHealthBarHeightOffset
                                                                             : healthBarHeightOffset;
        _lent.Add(adapter,
                  {bar, adapter.GetTransform(), adapter.HeightOffset() + static_cast<float>(offset)});
    }
    return bar;
}

void UIHealthHolder::Unregister(UIHealthViewAdapter& adapter) {
    const Lent* lent = _lent.Find(adapter);
    if (const engine::Ref<HealthBar> bar = lent ? lent->bar : nullptr) {
        bar->Hide();
    }
    _lent.Remove(adapter);
}

engine::Vec2 UIHealthHolder::PlaceOver(const Lent& lent, const Placing& placing) {
    const engine::Vec2 onScreen = placing.view.ToScreen(lent.anchor->Position());
    // Taking away the center makes the point relative to the middle of the canvas. When Unplace
    // gives no result, the zero vector stands in for it and the rest of the sum still applies.
    return ui::Unplace(placing.canvas, onScreen).value_or(engine::Vec2(0)) - placing.canvasCenter +
           engine::Vec2(0, lent.lift);
}

void UIHealthHolder::LateUpdate() {
    // Looked up once for all the bars: without a camera none of them can be placed.
    const engine::Ref<engine::Camera> camera = mainCamera ? mainCamera.Get() : engine::Camera::Main();
    if (!camera || _lent.empty()) {
        return;
    }
    // Placing a bar moves neither the camera nor the canvas, so one reading of them serves the whole frame.
    const Placing placing{camera->GetProjection(), ui::LocalToScreen(*canvasRect),
                          canvasRect->LocalRect().Center()};
    for (const auto& [adapter, lent] : _lent) {
        // Each bar has its own guard, so that a failure in one doesn't keep the others from being
        // placed.
        engine::Guarded([&] { Follow(lent, placing); });
    }
}

void UIHealthHolder::Follow(const Lent& lent, const Placing& placing) {
    HealthBar& bar = *lent.bar;
    // Worked out before the bar is shown, so that a failure here doesn't show it in an old place.
    const engine::Vec2 place = PlaceOver(lent, placing);
    bar.ShowIfNeed();
    bar.SetPosition(place);
}

}  // namespace battlefield
