#pragma once

#include <vector>

#include "Engine/Animation/Curve.h"
#include "Engine/Core/Enum.h"
#include "Engine/Scene/Component.h"
#include "Game/Flow/Unlocks/UnlockAnimationData.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine
namespace ui {
class Container;
class Group;
class Image;
class Text;
class Transition;
}  // namespace ui

namespace flow {

/// Presents a new feature, waits for the player's OK, then flies its icon to the control that has opened.
class UnlockPopupAnimation final : public engine::Component {
public:
    enum class UnlockAnimationState { Idle, Opening, WaitingForButtonOk, ButtonOkClicked, IconFly, Closing };

    /// Activate the popup's object first. The routine ends when the icon has landed, as the popup starts to
    /// close.
    engine::RoutineHandle ShowUnlockAnimation(UnlockAnimationData animationData,
                                              engine::Ref<engine::RectTransform> iconFlyToRect);

    void OnButtonOk();

private:
    /// Game seconds that a popup waits for the one before it.
    static constexpr float MaxWaitForIdle = 3;

    engine::Routine UnlockAnimationRoutine(UnlockAnimationData animationData,
                                           engine::Ref<engine::RectTransform> iconFlyToRect);
    engine::Routine Fly(engine::Vec3 flyTo);
    engine::Routine Close();
    void Open(const UnlockAnimationData& animationData);
    void HideForFlight();
    void SetState(UnlockAnimationState state);

    engine::Ref<ui::Container> container;
    engine::Ref<ui::Group> graphicRaycaster;
    engine::Ref<ui::Text> titleText;
    engine::Ref<ui::Text> descriptionText;
    engine::Ref<ui::Image> iconImage;
    engine::Ref<engine::SceneObject> flyTrailObject;
    engine::Ref<engine::RectTransform> flyTransform;
    std::vector<engine::Ref<engine::SceneObject>> hideOnFly;
    std::vector<engine::Ref<ui::Transition>> hideAnimatorOnFly;
    std::vector<engine::Ref<engine::ParticleEmitter>> finishParticles;
    float flyDuration = 0;  // game seconds
    engine::Curve flyCurve;
    engine::Ref<engine::RectTransform> _iconFlyToRect;
    UnlockAnimationState _state = UnlockAnimationState::Idle;

    ENGINE_FIELDS(UnlockPopupAnimation, container, graphicRaycaster, titleText, descriptionText, iconImage,
                  flyTrailObject, flyTransform, hideOnFly, hideAnimatorOnFly, finishParticles, flyDuration,
                  flyCurve)
};
ENGINE_ENUM(UnlockPopupAnimation::UnlockAnimationState, Idle, Opening, WaitingForButtonOk, ButtonOkClicked,
            IconFly, Closing)

}  // namespace flow
