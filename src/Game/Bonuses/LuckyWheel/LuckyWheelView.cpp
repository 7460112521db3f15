/*
 * Places sectors around a wheel, draws a winner by weight and animates the wheel to it. Initialize
 * must come before TurnWheel, which settles the winner first and returns it with the handle of the
 * rotation still running. Sectors passed to SetCollected leave later draws and switch the weights
 * to those of the advertisement spin until the next Initialize.
 */
#include "Game/Bonuses/LuckyWheel/LuckyWheelView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelSectorViews.h"
#include "Game/Bonuses/LuckyWheel/ShakeAnimation.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace bonuses {

namespace {

using common::Logger;

constexpr int FullTurn = 360;

}  // namespace

ENGINE_REGISTER(LuckyWheelView, &LuckyWheelView::Debug_TurnWheel)

void LuckyWheelSectorSlot::SetAngleTransformRotation(int angle) const {
    spawnedSectorView->SetSectorAngle(static_cast<float>(angle));
}

const std::string& LuckyWheelSectorSlot::Debug_slotName() const {
    return spawnedSectorView->Owner().Name();
}

void LuckyWheelView::Initialize(std::vector<LuckyWheelSectorSlot> slots) {
    _collectedSectors.clear();
    _slots = std::move(slots);
    _sectorsAngles.clear();
    for (int i = 0; i < engine::Count(_slots); ++i) {
        // Whole degrees: 8 sectors stand 45 apart, while 7 stand 51 apart and leave 54 between the
        // last and the first.
        const int angle = i * (FullTurn / engine::Count(_slots));
        _sectorsAngles.push_back(angle);
        // The opposite sign makes turning the wheel by the stored angle bring this sector to the
        // top.
        _slots[i].SetAngleTransformRotation(-angle);
    }
    _isInitialized = true;
}

std::optional<LuckyWheelTurn> LuckyWheelView::TurnWheel() {
    if (!_isInitialized) {
        Logger::LogError(this, "Wheel is not initialized");
        return {};
    }
    const std::optional<int> index = DrawSector();
    if (!index) {
        return {};
    }
    // Two rotations would both set the angle in the same frames. The draw comes earlier, so a
    // failed one leaves a running rotation alone.
    _animationRoutine.Stop();
    _animationRoutine = Start(RotateTo(*index));
    return LuckyWheelTurn{*index, _slots[*index], _animationRoutine};
}

int LuckyWheelView::GetSectorAngle(int index) const {
    return engine::At(_sectorsAngles, index);
}

void LuckyWheelView::Debug_TurnWheel() {
    if (!_isInitialized) {
        std::vector<LuckyWheelSectorSlot> slots;
        for (const auto& view : Owner().GetAllInChildren<AbstractLuckyWheelSectorView>()) {
            slots.push_back({view, LuckyWheelProbability::Default()});
        }
        Initialize(std::move(slots));
        Logger::LogDebug(this, "Fake debug initialized");
    }
    if (const std::optional<LuckyWheelTurn> turn = TurnWheel()) {
        Start(LogDebugWin(*turn));
    }
}

std::optional<int> LuckyWheelView::DrawSector() const {
    // One collected sector is enough to mark this as the advertisement spin.
    const bool isAdRoll = !_collectedSectors.empty();
    const auto weight = [&](int index) { return _slots[index].probability.GetRollProbability(isAdRoll); };
    std::vector<int> candidates;
    int sum = 0;
    for (int i = 0; i < engine::Count(_slots); ++i) {
        if (!engine::Contains(_collectedSectors, _slots[i].spawnedSectorView)) {
            candidates.push_back(i);
            sum += weight(i);
        }
    }
    if (candidates.empty()) {
        Logger::LogError(this, "Error finding random sector: selectSlots.Count = 0");
        return {};
    }

    // The sum itself is never drawn, which takes 1 off the last candidate's weight.
    const int drawn = engine::GameRandom().Range(1, sum);
    int total = 0;
    // Takes the first candidate whose running total reaches the drawn number. With weights 2, 3
    // and 5 the number lies from 1 to 9: 1 and 2 give the first, 3 to 5 the second, 6 to 9 the
    // third.
    for (const int index : candidates) {
        total += weight(index);
        if (drawn <= total) {
            return index;
        }
    }
    Logger::LogError(
        this, engine::Format(" Error finding random sector: rndNumber = {0}, cumulativeProbability = {1}",
                             drawn, total));
    return {};
}

engine::Routine LuckyWheelView::RotateTo(int sectorIndex) {
    shakeAnimation->StartShake(rotationAnimationDuration);
    const float start = GetCurrentWheelAngle();
    // Whole turns are added to the target, so with 2 turnovers a sector at 90 degrees gives 810,
    // which ends as 90 again once wrapped.
    const auto end = static_cast<float>(GetSectorAngle(sectorIndex) + fullTurnovers * FullTurn);
    const auto angleAt = [&](float progress) {
        return engine::Lerp(start, end, rotationCurve.Evaluate(progress));
    };
    // A duration of 0 skips the loop, and with it the division, and goes straight to the final
    // angle.
    for (float timer = 0; timer < rotationAnimationDuration;) {
        SetCurrentWheelAngle(angleAt(timer / rotationAnimationDuration));
        timer += engine::Time::Delta();
        co_await engine::NextFrame{};
    }
    shakeAnimation->StopShake();
    // The last frame of the loop falls short of full progress, so the end of the curve is applied
    // here.
    SetCurrentWheelAngle(engine::Repeat(angleAt(1), FullTurn));
}

engine::Routine LuckyWheelView::LogDebugWin(LuckyWheelTurn turn) {
    co_await turn.rotation;
    Logger::LogDebug(this, engine::Format("Fake debug win index: {0} slot: {1}", turn.winSectorIndex,
                                          turn.winSector.Debug_slotName()));
}

}  // namespace bonuses
