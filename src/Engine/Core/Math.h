// Numbers, vectors and rotations. The world is left-handed: x right, y up, z forward. Angles are degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Built with GLM_FORCE_CTOR_INIT: vectors start as zero and rotations as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};

/// Unlike `std::clamp` this is defined for crossed limits: `min` is tested first.
template <class T>
T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : (value > max ? max : value);
}

inline float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

template <class T>
T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

// These saturate at the limits of `int` and give 0 for NaN.
int RoundToInt(double value);  // halves go to the even neighbour
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

/// Wraps `value` into 0..length.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// The vector at length 1, or zero when it is too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// The point dropped to the ground.
inline Vec3 Flat(Vec3 point) {
    return {point.x, 0, point.z};
}

/// The angle between two directions, in 0..180; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);
/// The yaw that faces `direction`: yaw `a` faces (sin a, 0, cos a).
float YawOf(Vec3 direction);

Quat AngleAxis(float degrees, Vec3 axis);
Quat FromYaw(float degrees);
/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle in 0..360.
Vec3 ToEuler(Quat rotation);
/// The rotation whose forward is `direction`, without roll; `fallback` for a zero direction.
Quat LookRotation(Vec3 direction, Quat fallback = {});
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
