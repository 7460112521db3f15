#include "Engine/Core/Time.h"

#include <cmath>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Registry.h"

namespace engine {
namespace {

struct FrameTime {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    int64_t frame = 0;
    float scale = 1;
    bool isSuspended = false;
};

}  // namespace

float Time::Delta() {
    return Single<FrameTime>().delta;
}

float Time::UnscaledDelta() {
    return Single<FrameTime>().unscaledDelta;
}

double Time::Now() {
    return Single<FrameTime>().now;
}

double Time::UnscaledNow() {
    return Single<FrameTime>().unscaledNow;
}

int64_t Time::Frame() {
    return Single<FrameTime>().frame;
}

float Time::Scale() {
    return Single<FrameTime>().scale;
}

void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        throw ArgumentOutOfRangeError("scale", "The time scale must be 0 or more.");
    }
    Single<FrameTime>().scale = scale;
}

void Time::SetSuspended(bool suspended) {
    Single<FrameTime>().isSuspended = suspended;
}

int64_t Time::UtcNowMs() {
    return Service<IClock>().UtcNowMs();
}

void Time::BeginFrame(float realSeconds) {
    FrameTime& time = Single<FrameTime>();
    time.unscaledDelta = Clamp(realSeconds, 0.f, MaxDelta);
    time.delta = time.isSuspended ? 0 : time.unscaledDelta * time.scale;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;
    ++time.frame;
    Service<IClock>().FramePassed(realSeconds);
}

}  // namespace engine
