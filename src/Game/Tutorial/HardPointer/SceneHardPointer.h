#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Camera;
}

namespace ui {
class Container;
class HoleMask;
}  // namespace ui

namespace tutorial {

/// Asks for a tap on an object of the battlefield, by cutting a hole over the ground it covers.
class SceneHardPointer final : public engine::Component {
public:
    /// `offset` widens the hole, which is at least `minSize` across. Throws without a main camera.
    void Focus(engine::Ref<engine::SceneObject> sceneObject, float offset, float minSize, bool trackPosition);
    /// A failure, such as a target that draws nothing, is logged and unfocuses.
    void Refresh(const engine::Camera& camera, engine::Ref<engine::SceneObject> sceneObject, float offset,
                 float minSize);
    void Unfocus();

    void TriggerShow() { OnShow.Raise(); }
    void TriggerHide() { OnHide.Raise(); }

    engine::Event<> OnShow;
    engine::Event<> OnHide;

private:
    void Update() override;
    void Frame(const engine::Camera& camera, const engine::SceneObject& sceneObject, float offset,
               float minSize);

    engine::Ref<engine::RectTransform> sceneObjectUiPointerRect;
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<ui::HoleMask> mask;
    engine::Ref<ui::Container> uiContainer;
    engine::Ref<engine::RectTransform> leftHand;
    engine::Ref<engine::RectTransform> rightHand;
    engine::Ref<engine::SceneObject> _target;
    bool _trackPosition = false;
    float _offset = 0;
    float _minSize = 0;

    ENGINE_FIELDS(SceneHardPointer, sceneObjectUiPointerRect, canvasRect, mask, uiContainer, leftHand,
                  rightHand)
};

}  // namespace tutorial
