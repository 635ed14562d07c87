// An agent's member of the crowd. It plans its own paths, since the crowd's queue starts over with each request.
#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/detail/Crowd.h"

namespace qm::navigation {

class Walker {
public:
    explicit Walker(NavAgent& agent) : agent(agent) {}

    /// Joins the crowd, or catches up with a changed mesh or position. False when there is no mesh near.
    bool FindFooting(Crowd& crowd);
    void Leave();
    void BeforeStep();
    void AfterStep();
    void Shift(Vec3 offset);

    bool IsOnMesh() const { return member && length(Flat(stray)) < 0.05f; }
    /// Only while there is a request.
    bool IsPending() const;
    Vec3 PathEnd() const { return plan->end; }
    float PathLength() const;

    NavAgent& agent;
    std::optional<Vec3> request;
    Vec3 velocity;

private:
    struct Plan {
        Vec3 request;
        /// The request when the whole path was last searched.
        Vec3 searched;
        Vec3 end;
        bool isComplete;
        int revision;
        float age = 0;
    };

    bool Place();
    void StandAt(Spot spot);
    void UndoLeap();
    void StepOffNeighbour();
    void UpdatePlan();
    bool Retarget(Spot goal);
    void Search(Spot goal);
    void Follow();
    void AimAtCorridorEnd();
    void DropPlan();
    float SpeedLimit() const;
    void WatchProgress(float speedLimit);
    void Show();
    Vec3 MeshPosition() const { return ToVec3(member->npos); }

    Crowd* crowd = nullptr;
    dtCrowdAgent* member = nullptr;
    int checkedRevision = 0;
    std::optional<Plan> plan;
    bool mustSearch = false;

    /// Its place on the mesh, at the ground's true height.
    Vec3 footing;
    /// From there to the object.
    Vec3 stray;
    Vec3 leftAt;

    Vec3 watchedFrom;
    float watchedSeconds = 0;
    /// After a spell without progress it stops giving way for the next.
    bool isPushy = false;
};

}  // namespace qm::navigation
