// Walks its object over the navigation mesh to a destination, around obstacles and other agents.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

namespace navigation {
class Walker;
}

/// The object's position is at its feet, and may be set from outside. Off the mesh, it glides back.
/// Switching it off forgets the destination. Without a mesh it does nothing.
class NavAgent : public Component {
public:
    static void Describe(Fields<NavAgent>& fields);
    NavAgent();
    ~NavAgent() override;

    /// The path is found later, as a rule within a frame. False, and ignored, while the agent is off.
    bool SetDestination(Vec3 point);
    /// Where its path ends, which is as near as it can get to what was asked. Without a path, where it is.
    Vec3 Destination() const;
    bool HasPath() const;
    bool IsPathPending() const;
    /// Along the path; in a straight line while that is pending.
    float RemainingDistance() const;
    void ResetPath();

    /// How it moved over the ground in the last frame, without height.
    Vec3 Velocity() const;
    bool IsOnMesh() const;
    /// Puts it there, at rest and without a path.
    void Warp(Vec3 position);
    /// At once, and no further than the mesh goes.
    void Move(Vec3 offset);

    float speed = 3.5f;
    float acceleration = 8;
    /// Degrees a second. At 0 it keeps facing as it does.
    float angularSpeed = 120;
    /// It comes to rest just within this distance of the destination.
    float stoppingDistance = 0;
    /// Towards other agents; the surface sets the distance from walls.
    float radius = 0.4f;
    float height = 2;
    /// It brakes, and keeps its path for later.
    bool isStopped = false;

private:
    void OnEnable() override;
    void OnDisable() override { ResetPath(); }
    void OnDestroy() override;

    std::unique_ptr<navigation::Walker> walker;
};

}  // namespace qm
