/*
 * Places a hole in the mask over a scene object by projecting the object through the main camera
 * onto the canvas. Focus stores the target and its settings, Frame does the projecting, and Update
 * repeats Frame while tracking is on, so the hole follows a moving target or camera. Frame runs
 * guarded, and a failure ends in Unfocus, which clears the target and hides the container.
 */
#include "Game/Tutorial/HardPointer/SceneHardPointer.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/HoleMask.h"
#include "Game/Tutorial/HardPointer/UIHardPointer.h"

namespace tutorial {

using engine::Vec2;
using engine::Vec3;

ENGINE_REGISTER(SceneHardPointer, &SceneHardPointer::TriggerShow, &SceneHardPointer::TriggerHide)

void SceneHardPointer::Focus(engine::Ref<engine::SceneObject> sceneObject, float offset, float minSize,
                             bool trackPosition) {
    // Required before any state changes, so a missing camera throws and leaves an earlier focus as
    // it was.
    const engine::Camera& camera = engine::Require(engine::Camera::Main(), "CameraMain");
    Owner().SetActive(true);
    _trackPosition = trackPosition;
    _target = sceneObject;
    _offset = offset;
    _minSize = minSize;
    Refresh(camera, sceneObject, offset, minSize);
    // A refresh that failed has unfocused; showing now would shade the screen with no hole to tap.
    if (_target) {
        uiContainer->ShowAtOnce();
    }
}

void SceneHardPointer::Refresh(const engine::Camera& camera, engine::Ref<engine::SceneObject> sceneObject,
                               float offset, float minSize) {
    if (!engine::Guarded([&] { Frame(camera, *sceneObject, offset, minSize); })) {
        Unfocus();
    }
}

void SceneHardPointer::Unfocus() {
    _target = nullptr;
    // Tracking has to end with the target, because Update dereferences the target while it is on.
    _trackPosition = false;
    _offset = 0;
    uiContainer->HideAtOnce();
}

void SceneHardPointer::Update() {
    if (_trackPosition) {
        // The camera may go before the pointer does, as a scene closes.
        const bool refreshed = engine::Guarded([&] {
            Frame(engine::Require(engine::Camera::Main(), "CameraMain"), *_target, _offset, _minSize);
        });
        if (!refreshed) {
            Unfocus();
        }
    }
}

void SceneHardPointer::Frame(const engine::Camera& camera, const engine::SceneObject& sceneObject,
                             float offset, float minSize) {
    const auto onCanvas = [&](Vec3 world) {
        return ui::ScreenToLocal(*canvasRect, camera.WorldToScreenPoint(world));
    };
    sceneObjectUiPointerRect->SetAnchoredPosition(onCanvas(sceneObject.GetTransform().Position()));

    const engine::SpriteRenderer& renderer = *sceneObject.GetInChildren<engine::SpriteRenderer>();
    const Vec3 center = renderer.GetTransform().Position();
    const Vec2 half = renderer.Size() * Vec2(renderer.GetTransform().Scale()) / 2.f;
    // The sprite's height lies along world Z: a size of 4 by 2 at scale 1 gives extents of (2, 0,
    // 1).
    const Vec3 extents(half.x, 0, half.y);
    // Subtracts two projected opposite corners. The offset is added once to each axis, not to each
    // side: a span of 80 by 30 with offset 10 becomes 90 by 40, and a minSize of 50 then makes it
    // 90 by 50.
    const Vec2 size = onCanvas(center + extents) - onCanvas(center - extents) + offset;
    sceneObjectUiPointerRect->SetSize(glm::max(size, minSize));
    mask->FitTo(sceneObjectUiPointerRect);

    // The right hand is the one measured; if it comes too close to the right edge, the left hand
    // is shown in its place.
    const bool fromLeft =
        common::UIExtensions::KeepWithinScreenBounds(*rightHand, HandPadding).tooCloseToScreenRight;
    rightHand->Owner().SetActive(!fromLeft);
    leftHand->Owner().SetActive(fromLeft);
}

}  // namespace tutorial
