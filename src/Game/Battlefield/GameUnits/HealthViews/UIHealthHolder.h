#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Render/Projection.h"
#include "Engine/Scene/Component.h"

namespace engine {
class Camera;
}

namespace battlefield {

class HealthBar;
class HealthBarProvider;
class UIHealthViewAdapter;

/// Keeps the enemies' health bars over their units.
class UIHealthHolder final : public engine::Component {
public:
    /// Gives the unit a bar; an empty link, logged, when there is none. Throws if it has one already.
    engine::Ref<HealthBar> Register(UIHealthViewAdapter& adapter);
    void Unregister(UIHealthViewAdapter& adapter);

private:
    /// What every bar of a frame is placed by: the camera's view and the canvas's place on the screen.
    struct Placing {
        engine::Projection view;
        engine::Affine2 canvas;
        engine::Vec2 canvasCenter;
    };

    /// A lent bar, with what placing it needs of its unit, so that a frame reads no more of the adapter.
    struct Lent {
        engine::Ref<HealthBar> bar;
        engine::Ref<engine::Transform> anchor;  // the adapter's
        float lift = 0;                         // design pixels above the anchor
    };

    void LateUpdate() override;
    static void Follow(const Lent& lent, const Placing& placing);
    /// Where the unit's bar belongs, from the middle of the canvas.
    static engine::Vec2 PlaceOver(const Lent& lent, const Placing& placing);

    engine::Ref<engine::SceneObject> container;
    engine::Ref<HealthBarProvider> provider;
    engine::OptionalRef<engine::Camera> mainCamera;  // by default the one that draws
    engine::Ref<engine::RectTransform> canvasRect;
    int healthBarHeightOffset = 50;  // design pixels, so that it holds on every screen
    int bossHealthBarHeightOffset = 150;
    engine::OrderedMap<engine::Ref<UIHealthViewAdapter>, Lent> _lent;

    ENGINE_FIELDS(UIHealthHolder, container, provider, mainCamera, canvasRect, healthBarHeightOffset,
                  bossHealthBarHeightOffset)
};

}  // namespace battlefield
