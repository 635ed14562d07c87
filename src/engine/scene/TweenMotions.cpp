/*
 * Builds the ready-made tweens by pairing a target with a motion that reads its start value once
 * and then writes a value for whatever progress it is given. Moves, scales and angles are
 * interpolated as plain numbers through TweenProperty, either whole or on one axis. Turns, paths
 * and punches compute their value from the start and the progress instead. No value is read when a
 * tween is made; that waits for Begin, which has to come before the first Apply.
 */
#include "engine/scene/Tween.h"

namespace qm {
namespace {

/// One of a transform's three-number values.
struct Channel {
    // Both must belong to the same value, as a motion reads its start with one and writes through
    // the other.
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};

constexpr Channel kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel kScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Channel kLocalAngles{&Transform::LocalAngles, &Transform::SetLocalAngles};

Tween TweenWhole(Ref<Transform> target, Channel channel, Vec3 to, float seconds) {
    return TweenProperty(target, channel.get, channel.set, to, seconds);
}

Tween TweenAxis(Ref<Transform> target, Channel channel, int axis, float to, float seconds) {
    // The whole vector is read afresh for every write, so the other two axes keep what anything
    // else has given them. With the value at (1, 2, 3), writing 5 to axis 1 sets (1, 5, 3).
    const auto get = [=] { return std::invoke(channel.get, *target); };
    const auto set = [=](float value) {
        Vec3 whole = get();
        whole[axis] = value;
        std::invoke(channel.set, *target, whole);
    };
    return TweenProperty<float>(target, [=] { return get()[axis]; }, set, to, seconds);
}

/// A motion whose value is any function of where it began and how far it has come.
template <class T>
class Shaped final : public Motion {
public:
    using Shape = std::function<T(T start, float progress)>;

    Shaped(Transform& target, T (Transform::*get)() const, void (Transform::*set)(T), Shape shape)
        : target(target), get(get), set(set), shape(std::move(shape)) {}

    // The relative flag is not used: turns and paths end at absolute values, and a punch is an
    // offset from the start anyway.
    void Begin(bool) override { start = (target.*get)(); }
    // Works from the stored start, not the present value, so rounding does not build up from frame
    // to frame.
    void Apply(float progress) override { (target.*set)(shape(start, progress)); }

private:
    Transform& target;  // the tween dies with it
    T (Transform::*get)() const;
    void (Transform::*set)(T);
    Shape shape;
    T start{};
};

Tween TweenTurn(Ref<Transform> target, Quat (Transform::*get)() const, void (Transform::*set)(Quat), Quat to,
                float seconds) {
    // Slerp mixes nearly equal rotations in a straight line, which shortens the quaternion a
    // little; normalizing restores its length.
    const auto shape = [=](Quat start, float progress) { return glm::normalize(glm::slerp(start, to, progress)); };
    return {target, seconds, std::make_unique<Shaped<Quat>>(*target, get, set, shape)};
}

// Walks the segments until the distance left fits inside one. From (0, 0, 0) through (3, 0, 0) and
// (3, 1, 0) the total is 4, so progress 0.875 leaves 3.5, uses 3 on the first segment and stops at
// (3, 0.5, 0). From progress 1 on no segment stops the walk, so it ends exactly on the last point
// despite rounding. Without points it stays at the start.
Vec3 AlongPath(Vec3 start, const std::vector<Vec3>& points, float progress) {
    float total = 0;
    for (Vec3 last = start; const Vec3& point : points) total += distance(std::exchange(last, point), point);
    float left = total * Clamp01(progress);
    Vec3 at = start;
    for (const Vec3& point : points) {
        if (progress < 1 && left < distance(at, point)) return MoveTowards(at, point, left);
        left -= distance(std::exchange(at, point), point);
    }
    return at;
}

Tween Punch(Ref<Transform> target, Channel channel, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // A whole number of half swings, so that the last is not cut short, and at least one however
    // brief the punch. A vibrato of 10 over 0.25 seconds gives 2.5, hence 2.
    const float halfSwings = std::max(1.f, std::floor(static_cast<float>(vibrato) * seconds));
    const auto shape = [=](Vec3 start, float progress) {
        // The last factor shrinks the swing to zero at the end. With 2 half swings, progress 0.25
        // gives 0.75 of the punch and progress 0.75 gives -0.25, which an elasticity of 0.5 halves
        // to -0.125.
        const float swing = std::sin(progress * halfSwings * kPi) * (1 - progress);
        return start + punch * (swing < 0 ? swing * Clamp01(elasticity) : swing);
    };
    // The shape has its own fading, and the default ease would make the first swings faster than
    // the last.
    return Tween(target, seconds, std::make_unique<Shaped<Vec3>>(*target, channel.get, channel.set, shape))
        .SetEase(Ease::Linear);
}

}  // namespace

Tween TweenNumber(Ref<Tracked> owner, float from, float to, float seconds, std::function<void(float)> set) {
    // The getter ignores the target and gives the fixed start. If made relative, 2 to 3 therefore
    // runs from 2 to 5.
    return TweenProperty<float>(owner, [=] { return from; }, std::move(set), to, seconds);
}

Tween TweenPosition(Ref<Transform> target, Vec3 to, float seconds) {
    return TweenWhole(target, kPosition, to, seconds);
}
Tween TweenX(Ref<Transform> target, float to, float seconds) { return TweenAxis(target, kPosition, 0, to, seconds); }
Tween TweenY(Ref<Transform> target, float to, float seconds) { return TweenAxis(target, kPosition, 1, to, seconds); }
Tween TweenLocalPosition(Ref<Transform> target, Vec3 to, float seconds) {
    return TweenWhole(target, kLocalPosition, to, seconds);
}
Tween TweenLocalX(Ref<Transform> target, float to, float seconds) {
    return TweenAxis(target, kLocalPosition, 0, to, seconds);
}
Tween TweenLocalY(Ref<Transform> target, float to, float seconds) {
    return TweenAxis(target, kLocalPosition, 1, to, seconds);
}
Tween TweenLocalZ(Ref<Transform> target, float to, float seconds) {
    return TweenAxis(target, kLocalPosition, 2, to, seconds);
}
Tween TweenScale(Ref<Transform> target, Vec3 to, float seconds) { return TweenWhole(target, kScale, to, seconds); }
Tween TweenScale(Ref<Transform> target, float to, float seconds) { return TweenScale(target, Vec3(to), seconds); }
Tween TweenScaleX(Ref<Transform> target, float to, float seconds) { return TweenAxis(target, kScale, 0, to, seconds); }
Tween TweenScaleY(Ref<Transform> target, float to, float seconds) { return TweenAxis(target, kScale, 1, to, seconds); }
// From 350 degrees, 370 turns 20 forwards, while 10 turns 340 backwards.
Tween TweenLocalAngles(Ref<Transform> target, Vec3 to, float seconds) {
    return TweenWhole(target, kLocalAngles, to, seconds);
}

Tween TweenRotation(Ref<Transform> target, Quat to, float seconds) {
    return TweenTurn(target, &Transform::Rotation, &Transform::SetRotation, to, seconds);
}

Tween TweenLocalRotation(Ref<Transform> target, Quat to, float seconds) {
    return TweenTurn(target, &Transform::LocalRotation, &Transform::SetLocalRotation, to, seconds);
}

Tween TweenLocalPath(Ref<Transform> target, std::vector<Vec3> points, float seconds) {
    // Not const, so that the points can be moved into the motion rather than copied.
    auto shape = [points = std::move(points)](Vec3 start, float progress) {
        return AlongPath(start, points, progress);
    };
    return {target, seconds,
            std::make_unique<Shaped<Vec3>>(*target, kLocalPosition.get, kLocalPosition.set, std::move(shape))};
}

Tween PunchPosition(Ref<Transform> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, kLocalPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchScale(Ref<Transform> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, kScale, punch, seconds, vibrato, elasticity);
}

}  // namespace qm
