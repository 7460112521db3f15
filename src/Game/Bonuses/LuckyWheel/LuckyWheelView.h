#pragma once

#include <optional>

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/Component.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelProbability.h"

namespace bonuses {

class AbstractLuckyWheelSectorView;
class ShakeAnimation;

/// A sector's place on the wheel.
struct LuckyWheelSectorSlot {
    void SetAngleTransformRotation(int angle) const;
    const std::string& Debug_slotName() const;

    engine::Ref<AbstractLuckyWheelSectorView> spawnedSectorView;
    LuckyWheelProbability probability;
};

/// A spin under way, and where it will stop.
struct LuckyWheelTurn {
    int winSectorIndex = 0;
    LuckyWheelSectorSlot winSector;
    engine::RoutineHandle rotation;
};

/// The wheel itself: it spaces its sectors evenly, draws one by weight and turns it to the top.
class LuckyWheelView final : public engine::Component {
public:
    /// Also forgets what has been won.
    void Initialize(std::vector<LuckyWheelSectorSlot> slots);
    /// Logs an error and gives nothing when no sector can be drawn.
    std::optional<LuckyWheelTurn> TurnWheel();
    /// Takes the sector out of the draw. From then on the weights of the spin for an advertisement count.
    void SetCollected(const LuckyWheelSectorSlot& slot) {
        _collectedSectors.push_back(slot.spawnedSectorView);
    }

    engine::Ref<engine::SceneObject> SectorsParent() const { return sectorsParent; }
    void ClearSlotsChildren() { sectorsParent->DestroyChildren(); }

    /// The wheel's angle at which that sector is at the top.
    int GetSectorAngle(int index) const;
    /// In degrees, from 0 up to 360.
    float GetCurrentWheelAngle() const { return rotateTransform->LocalEuler().z; }
    void SetCurrentWheelAngle(float angle) { rotateTransform->SetLocalEuler({0, 0, angle}); }

    /// Spins without a prize. A wheel that has not been initialised takes the sectors under it.
    void Debug_TurnWheel();

private:
    std::optional<int> DrawSector() const;
    engine::Routine RotateTo(int sectorIndex);
    engine::Routine LogDebugWin(LuckyWheelTurn turn);

    engine::Ref<engine::Transform> rotateTransform;
    engine::Ref<engine::SceneObject> sectorsParent;
    engine::Ref<ShakeAnimation> shakeAnimation;
    engine::Curve rotationCurve;
    int fullTurnovers = 2;
    float rotationAnimationDuration = 2;  // seconds of game time
    bool _isInitialized = false;
    std::vector<LuckyWheelSectorSlot> _slots;
    std::vector<int> _sectorsAngles;
    std::vector<engine::Ref<AbstractLuckyWheelSectorView>> _collectedSectors;
    engine::RoutineHandle _animationRoutine;

    ENGINE_FIELDS(LuckyWheelView, rotateTransform, sectorsParent, shakeAnimation, rotationCurve,
                  fullTurnovers, rotationAnimationDuration)
};

}  // namespace bonuses
