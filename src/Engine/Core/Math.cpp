/*
 * Implements the number, vector and rotation helpers. Angles enter and leave in degrees, with
 * radians used only inside. Directions pass through `Unit`, which yields exactly zero for short
 * vectors, so callers can compare with zero before they use a direction.
 */
#include "Engine/Core/Math.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class Vector>
Vector Unit(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector(0);
}

template <class Value>
Value StepTowards(Value from, Value to, float maxStep) {
    const float distance = glm::length(to - from);
    // The test for zero distance matters when `maxStep` is negative, as it prevents 0 / 0. From 2
    // to 10 by 3, the distance is 8 and the result 2 + 8 / 8 * 3 = 5.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN passes through `Clamp` unchanged, and casting it or a value out of range to `int` is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float Repeat(float value, float length) {
    // For -30 and 360 the floor is -1, which gives 330. The clamp catches rounding just outside
    // the range.
    return length <= 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.f, length);
}

float PingPong(float value, float length) {
    // With length 3, value 4 repeats within 6 as 4, lies 1 from the peak and gives 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn is 340, so it becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float MoveTowards(float from, float to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec2 Normalized(Vec2 vector) {
    return Unit(vector);
}

Vec3 Normalized(Vec3 vector) {
    return Unit(vector);
}

float Angle(Vec3 from, Vec3 to) {
    from = Unit(from);
    to = Unit(to);
    if (from == Vec3() || to == Vec3()) {
        return 0;
    }
    // Unlike an arc cosine of the dot product, this stays precise near 0 and 180 degrees.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * RadiansToDegrees;
}

float YawOf(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * RadiansToDegrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Unit(axis);
    return axis == Vec3() ? Quat() : glm::angleAxis(degrees * DegreesToRadians, axis);
}

Quat FromYaw(float degrees) {
    return glm::angleAxis(degrees * DegreesToRadians, Vec3(0, 1, 0));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DegreesToRadians;
    // The rightmost factor turns first.
    return FromYaw(degrees.y) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    // A positive turn about x lowers the forward axis, hence the minus.
    Vec3 radians(std::atan2(-axes[2].y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Facing straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const auto wrap = [](float angle) {
        const float degrees = angle * RadiansToDegrees;
        // Rounding noise just below zero becomes 0 instead of almost 360.
        return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(Vec3 direction, Quat fallback) {
    if (Unit(direction) == Vec3()) {
        return fallback;
    }
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z)) * RadiansToDegrees;
    return FromEuler({pitch, YawOf(direction), 0});
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // The dot product is the cosine of half the angle, hence the doubling. Its sign is dropped
    // because a quaternion and its negative are the same rotation.
    const float apart = 2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))) * RadiansToDegrees;
    return apart <= maxDegrees || apart == 0 ? to : Slerp(from, to, maxDegrees / apart);
}

}  // namespace engine
