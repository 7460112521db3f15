/*
 * Pushes an object each frame at a speed that falls with the distance already covered. The
 * container's per-frame call drives it until the time is up, a push fails or someone ends it, and
 * all three stop the pushing object through `ForceEnd`.
 */
#include "Game/Battlefield/Effects/DisplacementEffect.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Game/Battlefield/GameUnits/Movement/PushingObject.h"

namespace battlefield {

DisplacementEffect::DisplacementEffect(engine::Ref<AbstractPushingObject> pushingObject,
                                       engine::Vec3 pushDirection, engine::Vec3 startPosition,
                                       float distancePerSecond, float pushSeconds)
    : EnemyEffect(Pace::EveryFrame),
      _pushingObject(pushingObject),
      _pushDirection(pushDirection),
      _startPosition(startPosition),
      _distancePerSecond(distancePerSecond),
      _pushSeconds(pushSeconds) {}

void DisplacementEffect::Process() {
    if (IsEnded()) {
        return;
    }
    _timeElapsed += engine::Time::Delta();
    // Time is checked first, so the frame that uses it up makes no further push.
    if (_timeElapsed >= _pushSeconds || !engine::Guarded([this] { Push(); })) {
        ForceEnd();
    }
}

void DisplacementEffect::ForceEnd() {
    if (IsEnded()) {
        return;
    }
    MarkEnded();
    // The pushing object may be gone by the time the effect ends.
    if (_pushingObject) {
        _pushingObject->StopPush();
    }
}

void DisplacementEffect::ActionBegin() {
    _timeElapsed = 0;
    // Clears the ended flag, without which a repeated effect would return from `Process` at once.
    MarkRunning();
    _pushingObject->StartPush();
}

void DisplacementEffect::Push() {
    const float travelled = glm::distance(_startPosition, _pushingObject->GetTransform().Position());
    const float planned = _distancePerSecond * _pushSeconds;
    // At 4 per second for 0.5 s the plan is 2; after 1 the share is 0.5 and the speed 2. A plan of
    // zero counts as finished, which avoids dividing by zero and gives speed 0.
    const float share = planned == 0 ? 1 : engine::Clamp(travelled / planned, -1, 1);
    _pushingObject->PushMe(_distancePerSecond * (1 - share), _pushDirection);
}

}  // namespace battlefield
