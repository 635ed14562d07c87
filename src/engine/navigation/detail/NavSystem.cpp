/*
 * Runs a frame of navigation in a fixed order: blockers update their holes, a few stale tiles are
 * rebuilt, walkers find their footing and prepare, the crowd steps, and the walkers take over the
 * result. The crowd owns the mesh and is built when first asked for after a surface is adopted.
 * Before it is dropped, walkers and blockers let go of it.
 */
#include "engine/navigation/detail/NavSystem.h"

#include <algorithm>

namespace qm::navigation {
namespace {

constexpr size_t kTilesPerFrame = 2;

}  // namespace

void NavSystem::Run(Phase phase) {
    if (phase != Phase::Navigation) return;
    std::erase_if(walkers, [](Walker* walker) {
        if (!walker->agent.IsLive()) walker->Leave();
        return !walker->agent.IsLive();
    });
    if (Time::Delta() == 0 || !GetCrowd()) return;
    for (Blocker& blocker : blockers) blocker.Update(*crowd);
    crowd->mesh.Rebuild(kTilesPerFrame);
    // Finding a footing may rebuild a tile under those that have already found theirs.
    int revision = 0;
    do {
        // If one walker takes the revision from 7 to 8, all look again; a pass that rebuilds
        // nothing ends the loop.
        revision = crowd->mesh.Revision();
        for (Walker* walker : walkers) walker->FindFooting(*crowd);
    } while (revision != crowd->mesh.Revision());
    for (Walker* walker : walkers) walker->BeforeStep();
    crowd->Step(Time::Delta());
    for (Walker* walker : walkers) walker->AfterStep();
}

void NavSystem::Adopt(NavSurface& adopted) {
    DropCrowd();
    surface = adopted;
    isBuildDue = true;
}

void NavSystem::Abandon(NavSurface& abandoned) {
    // A surface that has since been replaced must not take down its successor's crowd.
    if (surface != &abandoned) return;
    DropCrowd();
    isBuildDue = false;
}

void NavSystem::DropCrowd() {
    if (!crowd) return;
    for (Walker* walker : walkers) walker->Leave();
    for (Blocker& blocker : blockers) blocker.Withdraw(*crowd);
    crowd.reset();
}

Crowd* NavSystem::GetCrowd() {
    // The flag falls before the build, so a failed one is not repeated on each call but waits for
    // the next adoption.
    if (std::exchange(isBuildDue, false))
        surface->Guard("Building the mesh", [this] { crowd = std::make_unique<Crowd>(*surface); });
    return crowd.get();
}

void NavSystem::Add(Walker& walker) {
    if (std::ranges::find(walkers, &walker) == walkers.end()) walkers.push_back(&walker);
}

void NavSystem::Remove(Walker& walker) {
    walker.Leave();
    std::erase(walkers, &walker);
}

void NavSystem::Remove(NavObstacle& obstacle) {
    const auto found = std::ranges::find_if(blockers, [&](const Blocker& blocker) { return blocker.Is(obstacle); });
    if (crowd) found->Withdraw(*crowd);
    blockers.erase(found);
}

void NavSystem::ReleaseAgentHolesAt(Vec3 point) {
    for (Blocker& blocker : blockers) {
        if (blocker.IsAgentHoleAt(crowd->mesh, point)) blocker.Withdraw(*crowd);
    }
}

}  // namespace qm::navigation
