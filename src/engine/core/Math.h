// Vectors, rotations and the forgiving arithmetic that the game relies on.
// Space is left-handed: x right, y up, z forward, one unit a metre. Angles are degrees.
#pragma once

#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace qm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Accepts `min` above `max`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Drops the fraction. Saturates at the ends of int, and gives 0 for NaN.
int TruncateToInt(float value);
/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

/// `value` wrapped into [0, period).
float Repeat(float value, float period);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// A vector too short to have a direction gives zero.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float size = length(vector);
    return size > 1e-5f ? vector / size : glm::vec<N, float>(0);
}
template <int N>
float LengthSquared(glm::vec<N, float> vector) {
    return dot(vector, vector);
}
/// The vector without its height.
constexpr Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
/// In [0, 180]; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// Turns about z, then x, then y. Positive x looks down, positive y turns right.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
/// Each in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Component-wise along the shorter arc, then normalised. `t` is clamped to [0, 1].
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float travelled) const { return origin + direction * travelled; }
};

/// An axis-aligned rectangle, y up.
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Area&) const = default;
};

/// An axis-aligned box. It starts empty and grows around what is added.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    void Add(Vec3 point) { Add({point, point}); }
    void Add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace qm
