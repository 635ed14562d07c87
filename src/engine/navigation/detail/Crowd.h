// Detour's crowd on a mesh: it steers its members along their paths and keeps them apart.
#pragma once

#include <DetourCrowd.h>

#include "engine/navigation/detail/NavMesh.h"

namespace qm::navigation {

class Crowd {
public:
    explicit Crowd(const NavSurface& surface);

    /// Null when the crowd is full.
    dtCrowdAgent* Join(Vec3 position);
    void Leave(dtCrowdAgent*& member);
    void Step(float seconds);
    /// A search that fails visits the whole mesh. After one, the others wait for the next frame.
    bool MaySearch() const { return !hasFailedSearch; }
    void NoteFailedSearch() { hasFailedSearch = true; }

    NavMesh mesh;

private:
    dtCrowd detour;
    bool hasFailedSearch = false;
};

}  // namespace qm::navigation
