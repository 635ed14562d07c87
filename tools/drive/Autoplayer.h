// Playing a battle as a player would, by mouse and keyboard events alone.
#pragma once

#include <cmath>
#include <map>

#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/HealthManager.h"

namespace qm::drive {

/// One player's worth of decisions a frame, all of them sent as input events.
class Autoplayer {
public:
    using enum PointerAction;

    explicit Autoplayer(Driver& driver) : driver(driver) {}

    /// True once the battle has ended.
    bool Play() {
        const Ref<InitGameManager> battle = InitGameManager::instance;
        if (battle && battle->IsGameFinished) return true;
        const Ref<Camera> camera = Camera::Main();
        if (!battle || battle->disableControl || !camera) {
            Release();
            driver.Step();
            return false;
        }
        Learn(camera->Owner().Forward());
        const Sighting target = NearestEnemy(camera->Owner().Position());
        target.enemy ? Engage(camera->Owner(), target) : Search();
        lastForward = camera->Owner().Forward();
        driver.Step();
        return false;
    }

    /// The enemies still standing and where, and where the player is: for a battle that did not end.
    static std::string WhoIsLeft() {
        std::string left;
        const Layer enemy = Layer::Named("Enemy");
        for (const Ref<Object>& top : World::Current().Top().Children()) {
            const Ref<HealthManager> health = top->Get<HealthManager>();
            if (!top->IsActive() || top->GetLayer() != enemy || (health && health->dead)) continue;
            const Vec3 at = top->Position();
            left += Format(" {} at ({:.1f}, {:.1f}, {:.1f})", top->Name(), at.x, at.y, at.z);
        }
        if (left.empty()) left = " none in play";
        const Ref<InitGameManager> battle = InitGameManager::instance;
        if (battle && battle->FPSController) {
            const Vec3 at = battle->FPSController->Position();
            left += Format("; the player at ({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z);
        }
        return left;
    }

    void Release() {
        for (const Key key : {Key::MouseLeft, Key::W, Key::S, Key::A, Key::D}) SetKey(key, false);
    }

private:
    static constexpr float kFireCone = 3;       // degrees off the target that still fire
    static constexpr float kTooClose = 5;       // metres: closer than this the player backs away
    static constexpr float kTooFar = 14;        // metres: farther than this the player walks in
    static constexpr float kSidestep = 1.5f;    // seconds a side while backing away
    static constexpr float kEyeHeight = 1.62f;  // metres from the feet
    static constexpr float kCornerReached = 1;  // metres
    static constexpr float kStuckMove = 0.02f;  // metres a frame below which a step counts as blocked
    static constexpr float kStuckSeconds = 0.3f;

    struct Sighting {
        Ref<Object> enemy;
        Vec3 aim;  // the head, or the chest where there is none
        bool seen = false;
    };

    /// The nearest enemy in sight, or else the nearest of all; the dead are left out.
    static Sighting NearestEnemy(Vec3 eye) {
        const Layer enemy = Layer::Named("Enemy");
        Sighting best;
        float bestDistance = std::numeric_limits<float>::max();
        for (const Ref<Object>& top : World::Current().Top().Children()) {
            if (!top->IsActive() || top->GetLayer() != enemy) continue;
            if (const Ref<HealthManager> health = top->Get<HealthManager>(); health && health->dead) continue;
            const Ref<Object> head = top->FindBelow("Head");
            const Vec3 aim = head ? head->Position() : top->Position() + Vec3(0, 1.2f, 0);
            const bool seen = InSight(eye, aim, *top);
            const float distance = glm::length(aim - eye);
            if ((seen && !best.seen) || (seen == best.seen && distance < bestDistance)) {
                best = {top, aim, seen};
                bestDistance = distance;
            }
        }
        return best;
    }

    static bool InSight(Vec3 eye, Vec3 aim, const Object& enemy) {
        const Vec3 line = aim - eye;
        const auto hit = Physics::Raycast({eye, Normalized(line)}, glm::length(line) + 1,
                                          LayerMask::Of({"Floor", "Cover", "Enemy"}));
        return hit && &hit->collider->Owner().Root() == &const_cast<Object&>(enemy).Root();
    }

    /// Where to head for an enemy out of sight: the next corner of the way to it over the mesh, or straight at it.
    static Vec3 WayTo(const Object& eye, const Object& enemy) {
        const Vec3 feet = eye.Position() - Vec3(0, kEyeHeight, 0);
        const NavPath path = Navigation::FindPath(feet, enemy.Position());
        for (const Vec3& corner : path.corners) {
            if (glm::distance(Flat(corner), Flat(feet)) > kCornerReached) return corner + Vec3(0, kEyeHeight, 0);
        }
        return enemy.Position() + Vec3(0, kEyeHeight, 0);
    }

    void Engage(const Object& eye, const Sighting& target) {
        const Vec3 aim = (target.seen ? target.aim : WayTo(eye, *target.enemy)) - eye.Position();
        const float turn = SignedAngle(Flat(eye.Forward()), Flat(aim));
        const float pitch = Pitch(aim) - Pitch(eye.Forward());
        Look(turn, pitch);
        SetKey(Key::MouseLeft, target.seen && std::abs(turn) < kFireCone && std::abs(pitch) < kFireCone);
        const float distance = glm::length(Flat(aim));
        const bool backing = target.seen && distance < kTooClose;
        // Backed against something, it slips out sideways past the enemy instead.
        const Vec3 at = eye.Position();
        stuck = backing && glm::distance(Flat(at), Flat(lastPosition)) < kStuckMove ? stuck + Time::kFixedStep : 0;
        lastPosition = at;
        const bool cornered = stuck > kStuckSeconds;
        SetKey(Key::W, !backing && (!target.seen || distance > kTooFar));
        SetKey(Key::S, backing && !cornered);
        sidestep = backing ? sidestep + Time::kFixedStep : 0;
        if (cornered && std::exchange(wasCornered, true) == false) sidestep += kSidestep;
        wasCornered = cornered;
        const bool left = std::fmod(sidestep, 2 * kSidestep) < kSidestep;
        SetKey(Key::A, backing && left);
        SetKey(Key::D, backing && !left);
        reloaded = false;
    }

    void Search() {
        Release();
        SetKey(Key::W, true);
        Look(2, 0);
        if (!reloaded) Reload();
    }

    void Reload() {
        SetKey(Key::MouseLeft, false);
        Input::Push(KeyEvent{Key::R, true});
        Input::Push(KeyEvent{Key::R, false});
        reloaded = true;
    }

    /// Degrees, turned into mouse motion by a gain learnt from how far the last motion turned the view.
    void Look(float yaw, float pitch) {
        if (!Input::IsMouseCaptured()) Input::Push(MotionEvent{});
        askedYaw = std::clamp(yaw, -kMaxTurn, kMaxTurn);
        const float rise = std::clamp(pitch, -kMaxTurn, kMaxTurn);
        Input::Push(MotionEvent{Vec2(askedYaw, rise) * pixelsPerDegree});
    }

    /// The look speed and the sensitivity are the game's own, so the ratio of asked to seen turn corrects the gain.
    void Learn(Vec3 forward) {
        const float seen = SignedAngle(Flat(lastForward), Flat(forward));
        if (std::abs(askedYaw) > 1 && std::abs(seen) > 0.1f && (seen > 0) == (askedYaw > 0))
            pixelsPerDegree *= std::clamp(askedYaw / seen, 0.5f, 2.f);
        askedYaw = 0;
    }

    void SetKey(Key key, bool down) {
        bool& held = this->held[key];
        if (held == down) return;
        held = down;
        if (key == Key::MouseLeft) {
            Input::Push(PointerEvent{down ? Down : Up, kMousePointer, Input::MousePosition()});
        } else {
            Input::Push(KeyEvent{key, down});
        }
    }

    static Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
    static float Pitch(Vec3 v) { return glm::degrees(std::atan2(v.y, glm::length(Flat(v)))); }
    static float SignedAngle(Vec3 from, Vec3 to) {
        const float angle = glm::degrees(std::atan2(from.x * to.z - from.z * to.x, glm::dot(from, to)));
        return -angle;  // positive turns right
    }

    static constexpr float kMaxTurn = 12;  // degrees a frame

    Driver& driver;
    float pixelsPerDegree = 4;
    float askedYaw = 0;  // degrees
    Vec3 lastForward = kForward;
    float sidestep = 0;  // seconds
    float stuck = 0;     // seconds
    bool wasCornered = false;
    Vec3 lastPosition;
    bool reloaded = false;
    std::map<Key, bool> held;
};

}  // namespace qm::drive
